#include "UiFixture.h"

#include "XdgFileTypes.h"
#include "uKVTools.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>

namespace {
std::string Read(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll().toStdString() : std::string();
}

bool Has(const std::string& Text, const std::string& Part) {
    return Text.find(Part) != std::string::npos;
}

class XdgFileTypesTest : public ::testing::Test {
  protected:
    QString DataHome = QString::fromStdString(TUiEnvironment::ConfigDir) + "/xdg-data";
    QString ConfigHome = DataHome + "/config";
    QString List = ConfigHome + "/mimeapps.list";
    QString Own = DataHome + "/applications/tessra-document.desktop";
    TXdgFileTypes Types{DataHome, "Tessra", ConfigHome};

    void SetUp() override { SetFileTypeRegistry(&Types); }
    void TearDown() override {
        SetFileTypeRegistry(nullptr);
        std::filesystem::remove_all(DataHome.toStdString());
    }
};

bool Runs(const QString& Tool, const QStringList& Arguments) {
    QProcess Process;
    Process.start(Tool, Arguments);
    return Process.waitForFinished() && Process.exitStatus() == QProcess::NormalExit &&
           Process.exitCode() == 0;
}
} // namespace

TEST_F(XdgFileTypesTest, ATypeBecomesAMimePackageAndTheDefaultEntry) {
    // Whatever the program's folder is called, its path reaches the desktop whole.
    const std::string Program = "/opt/we\"ird $HOME 100%/bin/tessra";
    RegisterFileType(".TVX", "Tessra.Document", Program);
    const std::string Package = Read(DataHome + "/mime/packages/tessra-tvx.xml");
    for (const char* Part :
         {"<mime-type type=\"application/x-tessra-document\">", "<comment>Tessra pattern</comment>",
          "<sub-class-of type=\"text/plain\"/>", "<glob pattern=\"*.tvx\"/>"})
        EXPECT_TRUE(Has(Package, Part)) << Package;
    const std::string Entry = Read(Own);
    EXPECT_EQ(Entry.rfind("[Desktop Entry]\n", 0), 0u) << Entry;
    EXPECT_TRUE(Has(Entry, "\nExec=\"/opt/we\\\\\"ird \\\\$HOME 100%%/bin/tessra\" %f\n")) << Entry;
    EXPECT_TRUE(Has(Entry, "\nMimeType=application/x-tessra-document;\n")) << Entry;
    EXPECT_EQ(Read(List), "[Default Applications]\napplication/x-tessra-document=tessra-document.desktop\n");
    const QString Validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (!Validate.isEmpty()) {
        EXPECT_TRUE(Runs(Validate, {Own})) << Entry;
    }
    // The desktop's own cache knows the extension, where its tool is installed.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        EXPECT_TRUE(Has(Read(DataHome + "/mime/globs2"), "application/x-tessra-document:*.tvx"));
    }

    // A second extension gets a package of its own for the same type.
    RegisterFileType(".RLE", "Tessra.Document", Program);
    EXPECT_TRUE(Has(Read(DataHome + "/mime/packages/tessra-rle.xml"), "*.rle"));
    EXPECT_TRUE(Has(Read(DataHome + "/mime/packages/tessra-tvx.xml"), "*.tvx"));
}

// The desktop's own type of an extension opens with the program too, else the tools
// that type files by that one open them elsewhere.
TEST_F(XdgFileTypesTest, TheDesktopsOtherTypeOfTheExtensionOpensWithTheProgram) {
    if (QMimeDatabase().mimeTypeForName("image/rle").globPatterns().indexOf("*.rle") < 0) {
        GTEST_SKIP() << "The desktop has no image/rle for *.rle";
    }
    QDir().mkpath(ConfigHome);
    QFile Old(List);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("[Added Associations]\nimage/rle=viewer.desktop;\n\n[Default "
              "Applications]\nimage/rle=viewer.desktop\n");
    Old.close();
    RegisterFileType(".RLE", "Tessra.Document", "/opt/tessra/bin/tessra");
    EXPECT_EQ(Read(List), "[Added Associations]\nimage/rle=tessra-document.desktop;viewer.desktop;\n\n"
                          "[Default Applications]\nimage/rle=tessra-document.desktop\n"
                          "application/x-tessra-document=tessra-document.desktop\n");
}

// Installed, where the desktop reads its entry, the program's entry becomes the
// type's default and no entry of its own is written; whichever copy binds last is
// the default.
TEST_F(XdgFileTypesTest, TheCopyThatBindsLastIsTheDefault) {
    namespace fs = std::filesystem;
    const fs::path Prefix = (DataHome + "/prefix").toStdString();
    fs::create_directories(Prefix / "bin");
    fs::create_directories(Prefix / "share" / "tessra");
    fs::create_directories(Prefix / "share" / "applications");
    std::ofstream(Prefix / "share" / "applications" / "tessra.desktop") << "[Desktop Entry]\n";
    const std::string Program = (Prefix / "bin" / "tessra").string();
    const auto Default = [&] {
        const std::string Text = Read(List);
        const std::string Key = "application/x-tessra-document=";
        const std::size_t At = Text.find(Key);
        return At == std::string::npos ? std::string()
                                       : Text.substr(At + Key.size(), Text.find('\n', At) - At - Key.size());
    };

    // An install that the desktop does not read is treated like a build tree.
    RegisterFileType(".TVX", "Tessra.Document", Program);
    EXPECT_TRUE(QFile::exists(Own));
    EXPECT_EQ(Default(), "tessra-document.desktop");
    QFile::remove(Own);

    const QByteArray DataDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((Prefix / "share").string()) + ":/usr/share");
    QFile Old(List);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("[Added Associations]\ntext/plain=ed.desktop;\n\n[Default Applications]\n"
              "application/x-tessra-document=other.desktop\ntext/plain=ed.desktop\n");
    Old.close();
    RegisterFileType(".TVX", "Tessra.Document", Program);
    qputenv("XDG_DATA_DIRS", DataDirs);
    EXPECT_FALSE(QFile::exists(Own));
    EXPECT_EQ(Read(List), "[Added Associations]\ntext/plain=ed.desktop;\n\n[Default Applications]\n"
                          "application/x-tessra-document=tessra.desktop\ntext/plain=ed.desktop\n");

    // A copy in a build tree started later takes the files back.
    RegisterFileType(".TVX", "Tessra.Document", "/home/me/tessra/build/ui/tessra");
    EXPECT_EQ(Default(), "tessra-document.desktop");
    EXPECT_TRUE(Has(Read(Own), "/home/me/tessra/build/ui/tessra"));
}

TEST_F(XdgFileTypesTest, ABadExtensionOrProgramIsAnError) {
    for (const char* Ext : {".", "../x", ".a b"})
        EXPECT_THROW(RegisterFileType(Ext, "Tessra.Document", "/bin/tessra"), std::runtime_error) << Ext;
    for (const char* Program : {"", "/opt/new\nline/tessra"})
        EXPECT_THROW(RegisterFileType(".tvx", "Tessra.Document", Program), std::runtime_error) << Program;
}

// The program's path reaches the desktop as one quoted word, whatever it holds.
TEST(XdgFileTypes, TheProgramIsOneQuotedWordOfTheExecLine) {
    struct TCase {
        const char* Program;
        const char* Exec;
    };
    for (const TCase& Case : {TCase{"/usr/bin/tessra", R"("/usr/bin/tessra" %f)"},
                              {"/opt/my apps/tessra", R"("/opt/my apps/tessra" %f)"},
                              {R"(/opt/we"ird/tessra)", R"("/opt/we\\"ird/tessra" %f)"},
                              {"/opt/$HOME`x`/100%", R"("/opt/\\$HOME\\`x\\`/100%%" %f)"},
                              {R"(/opt/back\slash)", R"("/opt/back\\\\slash" %f)"}})
        EXPECT_EQ(TXdgFileTypes::ExecLine(Case.Program).toStdString(), Case.Exec) << Case.Program;
}

// The window binds its own files at every start unless told not to, as the tests do.
TEST_F(MainWindowTest, StartUpBindsTheOwnFilesToTheProgram) {
    const QString Entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          "/applications/tessra-document.desktop";
    QFile::remove(Entry);
    Start();
    EXPECT_FALSE(QFile::exists(Entry));
    Stop();
    unsetenv("TESSRA_NO_FILE_TYPES");
    Start();
    setenv("TESSRA_NO_FILE_TYPES", "1", 1);
    EXPECT_TRUE(Has(Read(Entry), QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_TRUE(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              "/mime/packages/tessra-tvx.xml"));

    Stop();

    // A desktop that refuses the binding does not keep the window from starting, and says why.
    const QByteArray DataHome = qgetenv("XDG_DATA_HOME");
    const std::string NotAFolder = TUiEnvironment::ConfigDir + "/not-a-folder";
    std::ofstream(NotAFolder) << "";
    setenv("XDG_DATA_HOME", (NotAFolder + "/data").c_str(), 1);
    unsetenv("TESSRA_NO_FILE_TYPES");
    testing::internal::CaptureStderr();
    Start();
    const std::string Said = testing::internal::GetCapturedStderr();
    setenv("TESSRA_NO_FILE_TYPES", "1", 1);
    qputenv("XDG_DATA_HOME", DataHome);
    EXPECT_TRUE(Has(Said, NotAFolder + "/data/mime/packages/tessra-tvx.xml")) << Said;
    EXPECT_TRUE(Main->Started());
}
