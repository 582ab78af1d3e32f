// The Qt application for the user-interface tests, on the offscreen platform with
// its own empty configuration folder, and a fixture that starts and ends the main
// window over the settings store.
#pragma once

#include "EngineFixture.h"
#include "VerView.h"
#include "u_Application.h"
#include "u_Main.h"
#include "u_MainCommands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

class TUiEnvironment : public ::testing::Environment {
  public:
    // The folder of this run's settings and data.
    static inline std::string ConfigDir;

    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        char Template[] = "/tmp/tessra-ui-XXXXXX";
        ConfigDir = mkdtemp(Template);
        // The real settings, user rules and desktop file types are never touched.
        setenv("XDG_CONFIG_HOME", (ConfigDir + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (ConfigDir + "/data").c_str(), 1);
        setenv("TESSRA_NO_FILE_TYPES", "1", 1);
        // The offscreen platform says so for every window it cannot place or raise.
        qInstallMessageHandler([](QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
            if (!Message.startsWith("This plugin does not support")) Previous(Type, Context, Message);
        });
        App = std::make_unique<TApplication>(Argc, Argv);
        LoadVersionBlock();
    }
    void TearDown() override {
        App.reset();
        std::filesystem::remove_all(ConfigDir);
    }

  private:
    static inline QtMessageHandler Previous = qInstallMessageHandler(nullptr);
    int Argc = 1;
    char Name[8] = "tessra";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<TApplication> App;
};

inline ::testing::Environment* const UiEnvironment = ::testing::AddGlobalTestEnvironment(new TUiEnvironment);

// A press whose release a popup menu took stays held in the test library's mouse state, and
// the modifiers of the last mouse or key event stay in the application's: the next test would
// start with a button or Ctrl down. Releases without modifiers end every test with both clear.
class TReleaseHeldButtons : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QWidget Target;
        for (Qt::MouseButton Button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mouseRelease(&Target, Button);
    }
};

inline ::testing::TestEventListener* const ButtonsReleaser = [] {
    auto* Listener = new TReleaseHeldButtons;
    ::testing::UnitTest::GetInstance()->listeners().Append(Listener);
    return Listener;
}();

// A file of this run's own, with the given text; its full path.
inline std::string WriteFile(const std::string& Name, const std::string& Text) {
    const std::filesystem::path Folder = TUiEnvironment::ConfigDir + "/files";
    std::filesystem::create_directories(Folder);
    std::ofstream(Folder / Name, std::ios::binary) << Text;
    return (Folder / Name).string();
}

// A program that writes the count of its arguments and each argument on a line to
// Output; the file appears whole, once written. Its full path.
inline std::string ArgumentRecorder(const std::string& Output) {
    const std::string Script =
        WriteFile("record.sh", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + Output +
                                   ".part' && /bin/mv '" + Output + ".part' '" + Output + "'\n");
    QFile::setPermissions(QString::fromStdString(Script), QFile::ReadOwner | QFile::ExeOwner);
    return Script;
}

// What the recorder wrote, once it has written it.
inline QStringList Recorded(const std::string& Output) {
    const QString Path = QString::fromStdString(Output);
    const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!QFile::exists(Path) && std::chrono::steady_clock::now() < Until)
        QThread::msleep(10);
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(File.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The items of a command group that are enabled When, their copies in the board's popup, and
// the toolbar buttons given, which run those items.
inline std::vector<const char*> GroupControls(std::span<const TCommandItem> Group, TEnableGroup When,
                                              std::initializer_list<const char*> Buttons = {}) {
    std::vector<const char*> Names(Buttons);
    for (const TCommandItem& C : Group)
        if (C.Enable == When)
            for (const char* Name : {C.Name, C.PopupCopy})
                if (Name) Names.push_back(Name);
    return Names;
}

// The page browser of the program's help window, once the window was made.
inline QTextBrowser* HelpBrowser() {
    for (QWidget* Widget : QApplication::allWidgets())
        if (Widget->objectName() == "HelpBrowser") return qobject_cast<QTextBrowser*>(Widget);
    return nullptr;
}

class MainWindowTest : public ::testing::Test {
  protected:
    std::unique_ptr<TfrmMain> Main;
    TFakeMessageBoxes Boxes;

    void SetUp() override {
        QSettings Settings = Store();
        Settings.clear();
        Settings.sync();
        Boxes.Shown.clear();
        SetMessageBoxes(&Boxes);
    }
    void TearDown() override {
        Main.reset();
        SetMessageBoxes(nullptr);
    }

    static QSettings Store() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quenta", "Tessra");
    }
    static void Put(const QString& Section, const QString& Name, const QString& Value) {
        QSettings Settings = Store();
        Settings.setValue(Section + "/" + Name, Value);
    }
    static QString Stored(const QString& Section, const QString& Name) {
        return Store().value(Section + "/" + Name).toString();
    }

    // Shows the window and lets its start-up run, as the first showing asks; StartFile
    // stands for the command line's argument. A test may start a window of its own
    // kind, one that records what the real one hands on.
    template <class TWindow = TfrmMain> void Start(const std::string& StartFile = "") {
        Main = std::make_unique<TWindow>();
        Main->StartFile = StartFile;
        Main->show();
        for (int Pass = 0; Pass < 50 && !Main->Started(); ++Pass)
            QCoreApplication::processEvents();
        ASSERT_TRUE(Main->Started());
    }
    // Ends the window, which writes the settings.
    void Stop() { Main.reset(); }

    template <class T> T* Find(const char* Name) const {
        T* Found = Main->findChild<T*>(Name);
        EXPECT_NE(Found, nullptr) << Name;
        return Found;
    }
    QString Text(const char* Label) const { return Find<QLabel>(Label)->text(); }
};
