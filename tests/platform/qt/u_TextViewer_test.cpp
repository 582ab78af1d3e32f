// The text viewer: the desktop entry's command line with the file put in, and the
// default application for plain text chosen from the desktop's lists.
#include "UiFixture.h"

#include "u_TextViewer.h"

#include <QTemporaryDir>

#include <filesystem>

TEST(TextViewer, TheFileTakesThePlaceOfTheFileCodes) {
    // The space and the quote show that the name goes in after the line is split: it stays one
    // argument and is not unquoted.
    const QString File = "/tmp/a b\"c.lif";
    struct TCase {
        QString Exec;
        QStringList Command;
    };
    // Each of the four file codes gives way to the single file, also inside an argument as in
    // --file=%f. A line without a code gets the file at its end, %i, %c and %k vanish, %% becomes
    // one percent sign, and an empty line gives an empty command.
    const TCase Cases[] = {
        {"gedit %U", {"gedit", File}},
        {"kate -b %u", {"kate", "-b", File}},
        {"\"/opt/My Editor/ed\" --new-window %F", {"/opt/My Editor/ed", "--new-window", File}},
        {"mousepad", {"mousepad", File}},
        {"editor %i %c %k %f", {"editor", File}},
        {"ed --file=%f", {"ed", "--file=" + File}},
        {"sh -c \"echo 100%% \\\"done\\\"\" %f", {"sh", "-c", "echo 100% \"done\"", File}},
        {"", {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Exec.toStdString());
        EXPECT_EQ(DesktopEntryCommand(Case.Exec, File), Case.Command);
    }
}

class TextViewerTest : public MainWindowTest {
  protected:
    QTemporaryDir Root;
    // A null value stands for a variable that was not set, which differs from one set to an empty
    // text.
    std::vector<std::pair<const char*, QByteArray>> Saved;

    // The desktop's folders and the program search path, all within Root, and no
    // editor named, for the test's length.
    void SetUp() override {
        MainWindowTest::SetUp();
        for (const char* Name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
            Saved.emplace_back(Name, qgetenv(Name));
            // Each variable's own name serves as its folder name, so a test writes to
            // "XDG_DATA_DIRS/applications/..." to reach the folder that variable points to.
            qputenv(Name, (Root.path() + "/" + Name).toUtf8());
        }
        for (const char* Name : {"PATH", "VISUAL", "EDITOR"})
            Saved.emplace_back(Name, qgetenv(Name));
        // Nothing exists in this folder until Terminal puts a link there, so an emulator installed
        // on the machine is not found through the path. Programs run by a test need full paths, as
        // the recorder's /bin/mv has.
        qputenv("PATH", (Root.path() + "/bin").toUtf8());
        qunsetenv("VISUAL");
        qunsetenv("EDITOR");
    }
    void TearDown() override {
        // An unset variable has to be unset again: putting back its null value would leave it set
        // but empty.
        for (const auto& [Name, Value] : Saved)
            Value.isNull() ? qunsetenv(Name) : qputenv(Name, Value);
        MainWindowTest::TearDown();
    }
    void Write(const QString& Name, const std::string& Text) {
        const std::filesystem::path File = (Root.path() + "/" + Name).toStdString();
        std::filesystem::create_directories(File.parent_path());
        std::ofstream(File) << Text;
    }
    // Lines holds the keys that follow the type, each ended by a newline; Id is the file name that
    // the lists refer to.
    void Entry(const char* Id, const std::string& Lines) {
        Write(QString("XDG_DATA_DIRS/applications/") + Id, "[Desktop Entry]\nType=Application\n" + Lines);
    }
    // A terminal emulator on the search path that runs Program.
    QString Terminal(const std::string& Program) {
        std::filesystem::create_directories((Root.path() + "/bin").toStdString());
        const QString Path = Root.path() + "/bin/x-terminal-emulator";
        // A link is not made over an existing file, so an earlier one goes first.
        QFile::remove(Path);
        QFile::link(QString::fromStdString(Program), Path);
        return Path;
    }
};

TEST_F(TextViewerTest, TheDefaultApplicationForTextIsOneWithoutATerminal) {
    // With no list and no entry in any folder, the command is empty.
    EXPECT_TRUE(TextViewerCommand("/f.lif").isEmpty());
    Entry("cached.desktop", "Exec=cached %f\n");
    Write("XDG_DATA_DIRS/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=cached.desktop;\n");
    // The cache alone is enough when no mimeapps.list exists.
    EXPECT_EQ(TextViewerCommand("/f.lif"), (QStringList{"cached", "/f.lif"}));

    Entry("term.desktop", "Exec=vi %f\nTerminal=true\n");
    Entry("good.desktop", "Name=Good\nExec=good-editor --new %U\n");
    // The defaults are tried in order: gone.desktop has no entry, term.desktop needs a terminal,
    // so good.desktop is taken. It also wins over cached.desktop, which both the added
    // associations and the cache name.
    Write("XDG_CONFIG_HOME/mimeapps.list",
          "[Added Associations]\ntext/plain=cached.desktop;\n"
          "[Default Applications]\ntext/plain=gone.desktop;term.desktop;good.desktop\n");
    EXPECT_EQ(TextViewerCommand("/f.lif"), (QStringList{"good-editor", "--new", "/f.lif"}));
}

TEST_F(TextViewerTest, ATerminalEditorRunsInTheTerminalEmulator) {
    const QString File = "/f.lif";
    Entry("vim.desktop", "Exec=vim %F\nTerminal=true\n");
    Write("XDG_DATA_DIRS/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=vim.desktop;\n");
    // Without a terminal emulator a terminal editor cannot be shown.
    qputenv("VISUAL", "nano");
    EXPECT_TRUE(TerminalEditorCommand(File).isEmpty());
    // Only the command is put together here and nothing is run, so any program will do as the
    // link's target.
    const QString Emulator = Terminal("/bin/true");
    struct TCase {
        const char *Visual, *Editor;
        QStringList Command;
    };
    // VISUAL comes before EDITOR, and the desktop's terminal application is used when both are
    // empty. VISUAL may carry arguments: "emacs -nw" becomes two.
    for (const TCase& Case : {TCase{"emacs -nw", "nano", {"emacs", "-nw", File}},
                              {"", "nano", {"nano", File}},
                              {"", "", {"vim", File}}}) {
        SCOPED_TRACE(Case.Visual);
        qputenv("VISUAL", Case.Visual);
        qputenv("EDITOR", Case.Editor);
        EXPECT_EQ(TerminalEditorCommand(File), QStringList({Emulator, "-e"}) + Case.Command);
    }
}

// "View/Edit in Notepad" shows a window, with the file as one argument of the
// program, or says why it cannot.
TEST_F(TextViewerTest, NotepadIsTheDesktopsTextEditorOrATerminalEditor) {
    Start();
    const std::string Output = TUiEnvironment::ConfigDir + "/files/notepad.txt";
    const std::string Recorder = ArgumentRecorder(Output);
    const QString Tricky = "/tmp/a file; rm -rf x $(echo y).tvx";
    // An editor is named but there is no emulator to run it in, and no desktop entry exists yet,
    // so the first call can only report.
    qputenv("VISUAL", "my-editor --wait");
    Main->RunProgram("notepad.exe", "/tmp/x.lif", "", 5);
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text,
              "No text editor can be shown: the desktop names no application for text files, and no "
              "terminal emulator (x-terminal-emulator) was found for a terminal editor.");

    Terminal(Recorder);
    Main->RunProgram("notepad.exe", Tricky.toStdString(), "", 5);
    // The recorder writes the count of its arguments first: -e, the editor, its option and the
    // file make 4. The spaces, semicolon and $( ) of the name arrive unchanged in one argument, so
    // no shell has read them.
    EXPECT_EQ(Recorded(Output), (QStringList{"4", "-e", "my-editor", "--wait", Tricky}));
    // Recorded waits only until the file exists, so one left from this run would be taken at once
    // for the next run's answer.
    QFile::remove(QString::fromStdString(Output));

    // The desktop's application for text comes first.
    Entry("recorder.desktop", "Exec=" + Recorder + " %f\n");
    Write("XDG_DATA_DIRS/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=recorder.desktop;\n");
    Main->RunProgram("notepad.exe", Tricky.toStdString(), "", 5);
    // VISUAL and the emulator are still there, yet the recorder gets the file alone, without -e or
    // an editor's name.
    EXPECT_EQ(Recorded(Output), (QStringList{"1", Tricky}));
    QFile::remove(QString::fromStdString(Output));
    // Still the one box from the first call: neither of the two runs that found a program reported
    // anything.
    EXPECT_EQ(Boxes.Shown.size(), 1u);

    // A name that text cannot hold is refused, never passed on as another name.
    Main->RunProgram("notepad.exe", "/tmp/p\xff\xe9.lif", "", 5);
    // The bytes FF E9 are not valid UTF-8. The output of the previous run was removed above, so a
    // file here could only come from this call.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Output)));
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_NE(Boxes.Shown[1].Text.find("file-name encoding"), std::string::npos);
}
