/*
 * Checks what registering a file type leaves on disk: a MIME package per extension and a desktop
 * entry per type, plus the quoting of the program on the Exec line. The fixture installs a
 * registry that writes under a scratch data folder, so a call to RegisterFileType can be followed
 * by reading the files back. The last test goes through the main window instead and looks in the
 * desktop's generic data location, with an environment variable deciding whether the start
 * registers anything.
 */
#include "UiFixture.h"

#include "XdgFileTypes.h"
#include "uKVTools.h"

#include <QFile>
#include <QStandardPaths>

namespace {
// A file that cannot be opened reads as empty text, so a missing file shows up as a failed
// expectation.
std::string Read(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll().toStdString() : std::string();
}

bool Has(const std::string& Text, const std::string& Part) {
    return Text.find(Part) != std::string::npos;
}

class XdgFileTypesTest : public ::testing::Test {
  protected:
    // Must stay above Types, whose initialiser uses it: members are initialised in the order of
    // declaration.
    QString DataHome = QString::fromStdString(TUiEnvironment::ConfigDir) + "/xdg-data";
    TXdgFileTypes Types{DataHome, "Tessra"};

    void SetUp() override { SetFileTypeRegistry(&Types); }
    // The registry is unhooked while Types still exists, because the global setting holds a
    // pointer to this fixture's member.
    void TearDown() override {
        SetFileTypeRegistry(nullptr);
        std::filesystem::remove_all(DataHome.toStdString());
    }
};
} // namespace

TEST_F(XdgFileTypesTest, ATypeBecomesAMimePackageAndADesktopEntry) {
    // The upper case extension comes out lower case, in the package's file name as well as in the
    // glob.
    RegisterFileType(".TVX", "Tessra.Document", "/opt/tessra/bin/tessra");
    const std::string Package = Read(DataHome + "/mime/packages/tessra-tvx.xml");
    EXPECT_TRUE(Has(Package, "<mime-type type=\"application/x-tessra-document\">")) << Package;
    EXPECT_TRUE(Has(Package, "<glob pattern=\"*.tvx\"/>")) << Package;
    const std::string Entry = Read(DataHome + "/applications/tessra-document.desktop");
    // A search from position 0 backwards can match only at the very start, so the group header has
    // to open the file.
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

TEST_F(XdgFileTypesTest, ABadExtensionIsAnError) {
    // A bare dot names nothing, "../x" would lead out of the packages folder, and ".a b" holds a
    // space.
    for (const char* Ext : {".", "../x", ".a b"})
        EXPECT_THROW(RegisterFileType(Ext, "Tessra.Document", "/bin/tessra"), std::runtime_error) << Ext;
}

// The program's path reaches the desktop as one quoted word, whatever it holds.
TEST(XdgFileTypes, TheProgramIsOneQuotedWordOfTheExecLine) {
    struct TCase {
        const char* Command;
        const char* Exec;
    };
    // Two layers of escaping add up. Quoting turns $ into \$, and the string escaping of desktop
    // files doubles that backslash, giving \\$. A single backslash therefore ends up as four. A
    // percent sign is doubled, since a single one starts a field code such as %f.
    for (const TCase& Case : {TCase{R"("/usr/bin/tessra" "%1")", R"("/usr/bin/tessra" %f)"},
                              {R"("/opt/my apps/tessra" "%1")", R"("/opt/my apps/tessra" %f)"},
                              {R"("/opt/$HOME`x`/100%" "%1")", R"("/opt/\\$HOME\\`x\\`/100%%" %f)"},
                              {R"("/opt/back\slash" "%1")", R"("/opt/back\\\\slash" %f)"}})
        EXPECT_EQ(TXdgFileTypes::ExecLine(Case.Command).toStdString(), Case.Exec) << Case.Command;
    // Three quotes do not pair up, so where the program's path ends is undecided.
    EXPECT_THROW(TXdgFileTypes::ExecLine(R"("/opt/open "%1")"), std::runtime_error);
    // A line break inside the path would end the Exec line early.
    EXPECT_THROW(TXdgFileTypes::ExecLine("\"/opt/new\nline\" \"%1\""), std::runtime_error);
}

// The window binds its own files at every start unless told not to, as the tests do.
TEST_F(MainWindowTest, StartUpBindsTheOwnFilesToTheProgram) {
    const QString Entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          "/applications/tessra-document.desktop";
    Start();
    EXPECT_FALSE(QFile::exists(Entry));
    Stop();
    unsetenv("TESSRA_NO_FILE_TYPES");
    Start();
    // Set again right after the start, so that windows started by later tests in this process
    // register nothing.
    setenv("TESSRA_NO_FILE_TYPES", "1", 1);
    EXPECT_TRUE(Has(Read(Entry), QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_TRUE(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              "/mime/packages/tessra-tvx.xml"));
}
