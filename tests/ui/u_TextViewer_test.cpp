// The text viewer: the desktop entry's command line with the file put in, and the
// default application for plain text chosen from the desktop's lists.
#include "UiFixture.h"

#include "u_TextViewer.h"

#include <QTemporaryDir>

#include <filesystem>

TEST(TextViewer, TheFileTakesThePlaceOfTheFileCodes) {
    // The space and the quote show that the name goes in as one finished argument, neither split
    // nor quoted again.
    const QString File = "/tmp/a b\"c.lif";
    struct TCase {
        QString Exec;
        QStringList Command;
    };
    // The codes %f, %F, %u and %U become the file, even inside an argument as in --file=%f; %i, %c
    // and %k vanish, and %% is a plain percent sign. Without a file code the file is added at the
    // end, and an empty line gives no command at all.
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

class TextViewerTest : public ::testing::Test {
  protected:
    QTemporaryDir Root;
    std::vector<std::pair<const char*, QByteArray>> Saved;

    // The desktop's folders, all within Root, for the test's length.
    void SetUp() override {
        for (const char* Name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
            // The environment belongs to the whole process, so the old value is kept for TearDown.
            // Each folder is named after its variable, which is why paths given to Write start
            // with such a name.
            Saved.emplace_back(Name, qgetenv(Name));
            qputenv(Name, (Root.path() + "/" + Name).toUtf8());
        }
    }
    void TearDown() override {
        for (const auto& [Name, Value] : Saved)
            qputenv(Name, Value);
    }
    void Write(const QString& Name, const std::string& Text) {
        const std::filesystem::path File = (Root.path() + "/" + Name).toStdString();
        // An ofstream creates no folders, so the parents must exist first.
        std::filesystem::create_directories(File.parent_path());
        std::ofstream(File) << Text;
    }
    void Entry(const char* Id, const std::string& Lines) {
        Write(QString("XDG_DATA_DIRS/applications/") + Id, "[Desktop Entry]\nType=Application\n" + Lines);
    }
};

TEST_F(TextViewerTest, TheDefaultApplicationForTextIsOneWithoutATerminal) {
    // With no lists at all there is no viewer, and the command is empty.
    EXPECT_TRUE(TextViewerCommand("/f.lif").isEmpty());
    Entry("cached.desktop", "Exec=cached %f\n");
    Write("XDG_DATA_DIRS/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=cached.desktop;\n");
    EXPECT_EQ(TextViewerCommand("/f.lif"), (QStringList{"cached", "/f.lif"}));

    Entry("term.desktop", "Exec=vi %f\nTerminal=true\n");
    Entry("good.desktop", "Name=Good\nExec=good-editor --new %U\n");
    // The default list is tried in order: gone.desktop has no entry file and term.desktop wants a
    // terminal, so the third is taken. It also wins over cached.desktop, which is usable and
    // stands in both the added associations and the cache.
    Write("XDG_CONFIG_HOME/mimeapps.list",
          "[Added Associations]\ntext/plain=cached.desktop;\n"
          "[Default Applications]\ntext/plain=gone.desktop;term.desktop;good.desktop\n");
    EXPECT_EQ(TextViewerCommand("/f.lif"), (QStringList{"good-editor", "--new", "/f.lif"}));
}
