#include "u_Main.h"

#include "FileNames.h"
#include "MessageBox.h"
#include "MessageLoop.h"
#include "SettingsStore.h"
#include "XdgFileTypes.h"
#include "u_About.h"
#include "u_Application.h"
#include "u_Board.h"
#include "u_FilePanel.h"
#include "u_Globals.h"
#include "u_Help.h"
#include "u_Icons.h"
#include "u_InOut.h"
#include "u_Launcher.h"
#include "u_Life.h"
#include "u_MainCommands.h"
#include "u_Selection.h"
#include "u_Settings.h"
#include "u_Sounds.h"
#include "u_Test.h"
#include "u_TextViewer.h"
#include "u_Undo.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUrl>

#include <cstdlib>

TfrmMain* frmMain = nullptr;

namespace {
// The dialog at one of its pages, in the order of its tabs.
template <int Page> void SettingsPage(TfrmMain& Window) {
    Window.ShowSettingsPage(Page);
}
constexpr TCommandItem Settings[] = {
    {"cmdSettings", "Program &settings...", "F12", Handle<&TfrmMain::cmdSettingsClick>, 0, "cmdSettings1",
     true},
    {"cmdSettGeneral", "Settings - &General", "Ctrl+Alt+G", SettingsPage<0>, 1},
    {"cmdSettBoard", "Settings - &Board", "Ctrl+Alt+B", SettingsPage<1>, 1},
    {"cmdSettColors", "Settings - &Colors", "Ctrl+Alt+C", SettingsPage<2>, 1},
    {"cmdSettRules", "Settings - &Rules", "Ctrl+Alt+R", SettingsPage<3>, 1},
    {"cmdSettOpenSave", "Settings - &Open/save", "Ctrl+Alt+O", SettingsPage<4>, 1},
    {"cmdSettUndo", "Settings - &Undo", "Ctrl+Alt+U", SettingsPage<5>, 1},
};
// "Beta tests..." is not shown in the menu; F11 opens it.
constexpr TCommandItem Help[] = {
    {"cmdHelp", "&Help", "F1", Handle<&TfrmMain::cmdHelpClick>, 0},
    {"cmdTessraHomepage", "&Tessra Home Page", "", Handle<&TfrmMain::cmdTessraHomepageClick>, 0},
    {"cmdAbout", "&About...", "", Handle<&TfrmMain::cmdAboutClick>, 1},
    {.Name = "Test1",
     .Caption = "Beta tests...",
     .Keys = "F11",
     .Handler = Handle<&TfrmMain::Test1Click>,
     .Section = 2,
     .Hidden = true},
};
} // namespace

std::span<const TCommandItem> SettingsCommands() {
    return Settings;
}

std::span<const TCommandItem> HelpCommands() {
    return Help;
}

TfrmMain::TfrmMain(QWidget* Parent) : QMainWindow(Parent) {
    setObjectName("frmMain");
    SetMainForm(this);
    // The controls exist before the engine objects, as the board's construction
    // already sets the cell size, which the controls and the paint box show.
    CreateLayout();
    Engine = std::make_unique<TEngineObjects>([this] {
        OwnInOut = std::make_unique<TInOut>();
        InOut = OwnInOut.get();
    });

    // The shape commands show the board's shape from the start; sizes are shown as the board sets them.
    CellShapeChanged(Board->GetCellShape());
    Sounds = std::make_unique<TSounds>();
    // The recent files and the window's bounds are read before the first activation.
    MRUFileList.Read(TSettingsStore());
    PlaceWindow();
    auto* App = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (App) StartFile = App->FileArgument();
    // Every orderly end writes the settings, before any window closes, so that a floating
    // toolbar is stored floating; the session manager may ask for them at any time.
    if (App) connect(App, &TApplication::Ending, this, &TfrmMain::WriteSettingsAtEnd);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TfrmMain::WriteSettingsAtEnd);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { WriteSettings(); });
    // Tests and other runs that must leave the desktop alone switch the file types off.
    const QByteArray NoFileTypes = qgetenv("TESSRA_NO_FILE_TYPES");
    if (NoFileTypes.isEmpty() || NoFileTypes == "0") {
        FileTypes = std::make_unique<TXdgFileTypes>(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), "Tessra");
        SetFileTypeRegistry(FileTypes.get());
    }
}

TfrmMain::~TfrmMain() {
    SetIsRunning(false);
    Undo->Clear();
    WriteSettingsAtEnd();
    InOut = nullptr;
    SetMainForm(nullptr);
    if (FileTypes) SetFileTypeRegistry(nullptr);
}

// The first activation does the rest of start-up. Without a window manager no
// activation may come, so the first showing asks for it as well.
void TfrmMain::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    if (FirstActivation && !ActivationQueued) {
        ActivationQueued = true;
        QMetaObject::invokeMethod(this, &TfrmMain::FormActivate, Qt::QueuedConnection);
    }
}

void TfrmMain::changeEvent(QEvent* Event) {
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// The window manager moves the window as it frames it.
void TfrmMain::moveEvent(QMoveEvent* Event) {
    QMainWindow::moveEvent(Event);
    KeepFrameOnScreenOnce();
}

void TfrmMain::closeEvent(QCloseEvent* Event) {
    SetIsRunning(false);
    WriteSettingsAtEnd();
    Event->accept();
    // Closing the main window ends the program, whatever other windows are open.
    QCoreApplication::quit();
}

void TfrmMain::Guard(const std::function<void()>& Command) {
    try {
        Command();
    } catch (...) {
        ShowCaughtError();
    }
}

void TfrmMain::PostCommand(std::function<void()> Command) {
    QMetaObject::invokeMethod(
        this,
        [this, Command] {
            if (CommandsHeld())
                PostCommand(Command);
            else
                Guard(Command);
        },
        Qt::QueuedConnection);
}

void TfrmMain::SetFileName(const std::string& Name, bool SelectInList) {
    CurrentFileName = Name;
    ShowFormCaption();
    // The two names of a pattern without a file, and a file since gone, are not looked for.
    const QString File = FromFileName(Name);
    if (SelectInList && Name != "Noname.tvx" && Name != "Clipboard" && QFileInfo(File).isFile())
        FilePanel->ShowFile(Name);
}

void TfrmMain::SetNumMRUFiles(int32_t Value) {
    NumMRUFiles = Value >= 0 && Value <= 30 ? Value : 15;
    MRUFileList.SetMaxCount(NumMRUFiles);
}

void TfrmMain::AddRecentFile(const std::string& Name) {
    MRUFileList.Add(Name);
}

void TfrmMain::PlaySoundRes(const std::string& Name) {
    if (SoundOn) Sounds->Play(Name);
}

// The parameters are one argument, never read by a shell.
void TfrmMain::RunProgram(const std::string& FileName, const std::string& Params, const std::string& Dir,
                          int32_t) {
    // Another program is given its arguments as text: a file name that the file-name
    // encoding cannot hold would reach it as another name.
    if (ToFileName(FromFileName(Params)) != Params) {
        ShowMessageBox("The name of the file " + Params +
                           " is not valid in the system's file-name encoding, so no other program can "
                           "be given it. Rename the file to pass it on.",
                       "Tessra", TMsgIcon::Warning, TMsgButtons::Ok);
        return;
    }
    const QString Argument = FromFileName(Params);
    QStringList Command;
    if (QString::fromStdString(FileName).compare("notepad.exe", Qt::CaseInsensitive) == 0) {
        OpenInTextViewer(Argument, FromFileName(Dir));
        return;
    }
    Command << QString::fromStdString(FileName);
    if (!Argument.isEmpty()) Command << Argument;
    const QString Program = Command.takeFirst();
    QProcess::startDetached(Program, Command, FromFileName(Dir));
}

// The user's own rules live in the per-user data folder.
std::string TfrmMain::UserDataDir() const {
    const QString Dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return Dir.isEmpty() ? std::string() : ToFileName(Dir) + "/";
}

int32_t TfrmMain::BoardWidth() const {
    return pbBoard->width();
}

int32_t TfrmMain::BoardHeight() const {
    return pbBoard->height();
}

void TfrmMain::cmdExitClick() {
    SetIsRunning(false);
    QCoreApplication::quit();
}

void TfrmMain::cmdSettingsClick() {
    if (!frmSettings) return;
    frmSettings->show();
    frmSettings->raise();
    frmSettings->activateWindow();
}

void TfrmMain::ShowSettingsPage(int Page) {
    if (!frmSettings) return;
    frmSettings->pgeCtl->setCurrentIndex(Page);
    cmdSettingsClick();
}

void TfrmMain::cmdAboutClick() {
    if (frmAbout) frmAbout->exec();
}

void TfrmMain::cmdHelpClick() {
    ShowHelpTopic(PgmDir(), "");
}

void TfrmMain::cmdTessraHomepageClick() {
    OpenAddress(QUrl(HomePageAddress));
}

void TfrmMain::Test1Click() {
    if (frmTest) frmTest->Execute();
}
