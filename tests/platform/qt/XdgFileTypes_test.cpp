#include "UiFixture.h"

#include "XdgFileTypes.h"
#include "uKVTools.h"

#include <QDir>
#include <QFile>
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
    TXdgFileTypes Types{DataHome, "Tessra"};

    void SetUp() override { SetFileTypeRegistry(&Types); }
    void TearDown() override {
        SetFileTypeRegistry(nullptr);
        std::filesystem::remove_all(DataHome.toStdString());
    }
};
} // namespace

TEST_F(XdgFileTypesTest, ATypeBecomesAMimePackageAndADesktopEntry) {
    RegisterFileType(".TVX", "Tessra.Document", "/opt/tessra/bin/tessra");
    const std::string Package = Read(DataHome + "/mime/packages/tessra-tvx.xml");
    EXPECT_TRUE(Has(Package, "<mime-type type=\"application/x-tessra-document\">")) << Package;
    EXPECT_TRUE(Has(Package, "<glob pattern=\"*.tvx\"/>")) << Package;
    const std::string Entry = Read(DataHome + "/applications/tessra-document.desktop");
    EXPECT_EQ(Entry.rfind("[Desktop Entry]\n", 0), 0u) << Entry;
    EXPECT_TRUE(Has(Entry, "\nExec=\"/opt/tessra/bin/tessra\" %f\n")) << Entry;
    EXPECT_TRUE(Has(Entry, "\nMimeType=application/x-tessra-document;\n")) << Entry;
    // The desktop's own cache knows the extension, where its tool is installed.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        EXPECT_TRUE(Has(Read(DataHome + "/mime/globs2"), "application/x-tessra-document:*.tvx"));
    }

    // A second extension gets a package of its own for the same type.
    RegisterFileType(".RLE", "Tessra.Document", "/opt/tessra/bin/tessra");
    EXPECT_TRUE(Has(Read(DataHome + "/mime/packages/tessra-rle.xml"), "*.rle"));
    EXPECT_TRUE(Has(Read(DataHome + "/mime/packages/tessra-tvx.xml"), "*.tvx"));
}

// Installed, where the desktop reads its entry, the program's entry becomes the
// type's default and no entry of its own is written.
TEST_F(XdgFileTypesTest, AnInstalledProgramIsTheDefaultThroughItsInstalledEntry) {
    namespace fs = std::filesystem;
    const fs::path Prefix = (DataHome + "/prefix").toStdString();
    fs::create_directories(Prefix / "bin");
    fs::create_directories(Prefix / "share" / "tessra");
    fs::create_directories(Prefix / "share" / "applications");
    std::ofstream(Prefix / "share" / "applications" / "tessra.desktop") << "[Desktop Entry]\n";
    const QString ConfigHome = DataHome + "/config";
    TXdgFileTypes Installed{DataHome, "Tessra", ConfigHome};
    SetFileTypeRegistry(&Installed);
    const QString List = ConfigHome + "/mimeapps.list";
    const std::string Program = (Prefix / "bin" / "tessra").string();
    const QString Own = DataHome + "/applications/tessra-document.desktop";

    // An install that the desktop does not read is treated like a build tree.
    RegisterFileType(".TVX", "Tessra.Document", Program);
    EXPECT_TRUE(QFile::exists(Own));
    EXPECT_FALSE(QFile::exists(List));
    QFile::remove(Own);

    const QByteArray DataDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((Prefix / "share").string()) + ":/usr/share");
    QDir().mkpath(ConfigHome);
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
    EXPECT_TRUE(Has(Read(DataHome + "/mime/packages/tessra-tvx.xml"), "*.tvx"));
}

TEST_F(XdgFileTypesTest, ABadExtensionIsAnError) {
    for (const char* Ext : {".", "../x", ".a b"})
        EXPECT_THROW(RegisterFileType(Ext, "Tessra.Document", "/bin/tessra"), std::runtime_error) << Ext;
}

// The program's path reaches the desktop as one quoted word, whatever it holds.
TEST(XdgFileTypes, TheProgramIsOneQuotedWordOfTheExecLine) {
    struct TCase {
        const char* Command;
        const char* Exec;
    };
    for (const TCase& Case : {TCase{R"("/usr/bin/tessra" "%1")", R"("/usr/bin/tessra" %f)"},
                              {R"("/opt/my apps/tessra" "%1")", R"("/opt/my apps/tessra" %f)"},
                              {R"("/opt/$HOME`x`/100%" "%1")", R"("/opt/\\$HOME\\`x\\`/100%%" %f)"},
                              {R"("/opt/back\slash" "%1")", R"("/opt/back\\\\slash" %f)"}})
        EXPECT_EQ(TXdgFileTypes::ExecLine(Case.Command).toStdString(), Case.Exec) << Case.Command;
    EXPECT_THROW(TXdgFileTypes::ExecLine(R"("/opt/open "%1")"), std::runtime_error);
    EXPECT_THROW(TXdgFileTypes::ExecLine("\"/opt/new\nline\" \"%1\""), std::runtime_error);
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
}
