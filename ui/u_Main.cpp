#include "u_Main.h"

#include "MessageBox.h"
#include "SettingsStore.h"
#include "u_About.h"
#include "u_Board.h"
#include "u_Globals.h"
#include "u_Icons.h"
#include "u_Life.h"
#include "u_Selection.h"
#include "u_Settings.h"
#include "u_Test.h"
#include "u_Undo.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTabWidget>
#include <QUrl>

#include <cstdlib>
#include <exception>

TfrmMain* frmMain = nullptr;

TfrmMain::TfrmMain(QWidget* Parent) : QMainWindow(Parent) {
    setObjectName("frmMain");
    SetMainForm(this);
    // The controls exist before the engine objects, as the board's construction
    // already sets the cell size, which the controls and the paint box show.
    CreateLayout();
    // The board compiles its default rule under the game held by Life and asks Undo
    // for a snapshot, which does nothing while Board is not yet set: hence this order.
    OwnLife = std::make_unique<TLife>();
    Life = OwnLife.get();
    OwnUndo = std::make_unique<TUndo>();
    Undo = OwnUndo.get();
    OwnBoard = std::make_unique<TBoard>();
    Board = OwnBoard.get();
    OwnSelection = std::make_unique<TSelection>();
    Selection = OwnSelection.get();
    Board->Initialize();
}

TfrmMain::~TfrmMain() {
    SetIsRunning(false);
    Undo->Clear();
    WriteSettings();
    Selection = nullptr;
    Board = nullptr;
    Undo = nullptr;
    Life = nullptr;
    SetMainForm(nullptr);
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

void TfrmMain::closeEvent(QCloseEvent* Event) {
    SetIsRunning(false);
    Event->accept();
    // Closing the main window ends the program, whatever other windows are open.
    QCoreApplication::quit();
}

void TfrmMain::Guard(const std::function<void()>& Command) {
    try {
        Command();
    } catch (const std::exception& Error) {
        ShowMessageBox(Error.what(), "Tessra", TMsgIcon::Error, TMsgButtons::Ok);
    }
}

void TfrmMain::SetFileName(const std::string& Name, bool) {
    CurrentFileName = Name;
    ShowFormCaption();
}

void TfrmMain::SetIsRunning(bool Value) {
    Running = Value;
    const char* Hint = Value ? "Stop" : "Run";
    btnRun->setIcon(MakeIcon(Value ? "btnStop" : "btnRun"));
    btnRun->setText(Hint);
    btnRun->setToolTip(Hint);
    for (QAction* Item : {cmdRun, cmdRun1}) {
        Item->setIcon(btnRun->icon());
        Item->setText(Hint);
    }
}

void TfrmMain::SetInterval(int32_t Value) {
    // The absolute value, kept within range: the most negative integer has no positive twin.
    Interval = Value == INT32_MIN ? INT32_MAX : std::abs(Value);
    UpdateSttBar(true);
}

void TfrmMain::SetNumMRUFiles(int32_t Value) {
    NumMRUFiles = Value >= 0 && Value <= 30 ? Value : 15;
}

// The user's own rules live in the per-user data folder.
std::string TfrmMain::UserDataDir() const {
    const QString Dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return Dir.isEmpty() ? std::string() : Dir.toStdString() + "/";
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
    if (!QFileInfo::exists(QString::fromStdString(HelpFile))) {
        ShowMessageBox("The help file " + HelpFile + " was not found.", "Tessra", TMsgIcon::Warning,
                       TMsgButtons::Ok);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(HelpFile)));
}

void TfrmMain::cmdTessraHomepageClick() {
    QDesktopServices::openUrl(QUrl(HomePageAddress));
}

void TfrmMain::Test1Click() {
    if (frmTest) frmTest->show();
}
