// The file panel: the folder's files through the filter, moving between folders,
// the file shown for the current pattern, and what the mouse does in the file list.
#include "FileFixture.h"
#include "FileNames.h"

#include <QComboBox>
#include <QMenu>

#include <filesystem>

namespace {
// Keeps the list's own order, so comparing the result checks the sorting as well as the contents.
QStringList Texts(const QListWidget* List) {
    QStringList Result;
    for (int I = 0; I < List->count(); ++I)
        Result << List->item(I)->text();
    return Result;
}
} // namespace

class FilePanelTest : public ::testing::Test {
  protected:
    // Declared before Panel and therefore destroyed after it, so the folder exists as long as the
    // panel does.
    QTemporaryDir Folder;
    TFilePanel Panel{nullptr};

    void SetUp() override {
        // The names cover upper-case endings, an unlisted ending, no ending, a hidden file and a
        // subfolder, which appears only because inner.rle needs it.
        for (const char* Name : {"a.lif", "B.RLE", "c.txt", "d.tvx", "e.TSQ", ".hidden.lif", "noext", "x.plf",
                                 "y.l", "z.life", "sub/inner.rle"}) {
            const std::filesystem::path File = Folder.filePath(Name).toStdString();
            std::filesystem::create_directories(File.parent_path());
            std::ofstream(File) << GliderText;
        }
        Panel.SetFilter(TInOut::GetAllFilter());
        Panel.SetDirectory(ToFileName(Folder.path()));
    }
};

TEST_F(FilePanelTest, TheFilterChoosesTheFilesListed) {
    struct TCase {
        int Entry;
        QStringList Files;
    };
    // Entry is the index in the filter box. Endings match in either case, as B.RLE shows, and the
    // order ignores case too. Even the last entry, which takes c.txt and noext, leaves out the
    // hidden file and the subfolder.
    const TCase Cases[] = {
        {0, {"a.lif", "B.RLE", "d.tvx", "e.TSQ", "x.plf", "y.l", "z.life"}},
        {1, {"a.lif", "z.life"}},
        {2, {"B.RLE"}},
        {5, {"d.tvx", "e.TSQ"}},
        {6, {"a.lif", "B.RLE", "c.txt", "d.tvx", "e.TSQ", "noext", "x.plf", "y.l", "z.life"}},
    };
    EXPECT_EQ(Panel.FMFilterComboBox->count(), 7);
    EXPECT_EQ(Panel.FMFilterComboBox->currentText(), "All Life formats");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Entry);
        Panel.FMFilterComboBox->setCurrentIndex(Case.Entry);
        EXPECT_EQ(Texts(Panel.FMFileListBox), Case.Files);
    }
}

TEST_F(FilePanelTest, TheFolderControlsMoveBetweenFolders) {
    EXPECT_EQ(Texts(Panel.FMDirectoryListBox), (QStringList{"..", "sub"}));
    // The folder box holds the folder and every folder above it, down to the root.
    const int Depth = static_cast<int>(QDir(Folder.path()).absolutePath().count('/'));
    // Each slash stands for one folder above: /tmp/x has two, and the box holds "/", "/tmp" and
    // "/tmp/x", which is three entries.
    EXPECT_EQ(Panel.FMDriveComboBox->count(), Depth + 1);
    EXPECT_TRUE(Panel.FMDriveComboBox->currentText().endsWith(QFileInfo(Folder.path()).fileName()));

    emit Panel.FMDirectoryListBox->itemActivated(Panel.FMDirectoryListBox->item(1));
    EXPECT_EQ(Panel.Directory(), ToFileName(Folder.filePath("sub")));
    EXPECT_EQ(Texts(Panel.FMFileListBox), QStringList{"inner.rle"});
    EXPECT_EQ(Texts(Panel.FMDirectoryListBox), QStringList{".."});
    // Entering a folder refills the list, so the item is fetched anew rather than kept from
    // before.
    emit Panel.FMDirectoryListBox->itemActivated(Panel.FMDirectoryListBox->item(0));
    EXPECT_EQ(Panel.Directory(), ToFileName(Folder.path()));

    // Keys do not change the folder box; the mouse does.
    QTest::keyClick(Panel.FMDriveComboBox, Qt::Key_Up);
    EXPECT_EQ(Panel.Directory(), ToFileName(Folder.path()));
    // Entry 0 is the root, as the folders run downwards from it.
    emit Panel.FMDriveComboBox->activated(0);
    EXPECT_EQ(Panel.Directory(), "/");
}

// A folder's name is bytes, not text: one that is not UTF-8 is listed, entered, and found
// again for a file opened by its name.
TEST_F(FilePanelTest, FoldersNamedByOtherBytesThanTextWork) {
    // In UTF-8 the byte E9 must be followed by two more, so this name does not survive a
    // conversion to text and back. The path is kept as a byte string for that reason.
    const std::string Odd = ToFileName(Folder.path()) + "/caf\xe9";
    std::filesystem::create_directories(Odd);
    std::ofstream(Odd + "/g.lif") << GliderText;
    // The odd folder was made after SetUp had listed the directory, so the same directory is set
    // again to read it anew.
    Panel.SetDirectory(ToFileName(Folder.path()));
    ASSERT_EQ(Panel.FMDirectoryListBox->count(), 3) << "\"..\", the odd folder and \"sub\"";
    QListWidgetItem* Item = Panel.FMDirectoryListBox->item(1);
    emit Panel.FMDirectoryListBox->itemActivated(Item);
    EXPECT_EQ(Panel.Directory(), Odd);
    EXPECT_EQ(Texts(Panel.FMFileListBox), QStringList{"g.lif"});
    // The entry's data holds the exact bytes, which its visible text cannot.
    EXPECT_EQ(Panel.FMDriveComboBox->currentData().toByteArray().toStdString(), Odd);

    // Starting from the root makes ShowFile change the folder itself before it can select the
    // file.
    Panel.SetDirectory("/");
    Panel.ShowFile(Odd + "/g.lif");
    EXPECT_EQ(Panel.FMFileListBox->FileName(), Odd + "/g.lif");
    emit Panel.FMDirectoryListBox->itemActivated(Panel.FMDirectoryListBox->item(0));
    EXPECT_EQ(Panel.Directory(), ToFileName(Folder.path()));
}

TEST_F(FileTest, AnOpenedFileIsShownInThePanel) {
    const std::string File = Write("glider.lif");
    auto* List = Find<TFileListBox>("FMFileListBox");
    struct TCase {
        std::string Name;
        bool Select;
        bool Shown;
    };
    // Only a file that exists and is asked to be selected shows up: the others fail for lack of
    // Select, for a name that is no path, or because gone.lif was never written.
    for (const TCase& Case : {TCase{File, false, false},
                              {"Noname.tvx", true, false},
                              {"Clipboard", true, false},
                              {Path("gone.lif"), true, false},
                              {File, true, true}}) {
        SCOPED_TRACE(Case.Name + (Case.Select ? " selected" : ""));
        // Going back to the root clears what the previous case selected, so an empty FileName
        // really means that nothing was shown.
        List->SetDirectory("/");
        Main->SetFileName(Case.Name, Case.Select);
        EXPECT_EQ(Main->FileName(), Case.Name);
        EXPECT_EQ(List->FileName(), Case.Shown ? File : "");
    }
    // A file saved into the listed folder comes into the list.
    Choose(Path("saved.lif"));
    PlaceGlider();
    Trigger("cmdSaveAs");
    // The last case left the list on this folder, so the new file must appear without another
    // SetDirectory.
    EXPECT_TRUE(Texts(List).contains("saved.lif"));
}

TEST_F(FileTest, TheFileListOpensAndInsertsWithTheMouse) {
    // Two cells here against the five of b.lif, so the counts below tell which file was read.
    Write("a.lif", "#Life 1.05\r\n**\r\n");
    Write("b.lif");
    auto* List = Find<TFileListBox>("FMFileListBox");
    auto* Menu = Find<QMenu>("popOpen");
    List->SetDirectory(ToFileName(Folder.path()));
    // With a fixed height, the point at y 190 lies well below the two short rows.
    List->resize(100, 200);
    const QPoint Second = List->visualItemRect(List->item(1)).center();
    const QPoint Empty(10, 190);

    // A right-button press beside the files with none selected does nothing.
    QTest::mousePress(List->viewport(), Qt::RightButton, {}, Empty);
    EXPECT_FALSE(Menu->isVisible());
    // The press first selects the file under the mouse and then opens the menu; the insert and
    // open commands below act on that selection.
    QTest::mousePress(List->viewport(), Qt::RightButton, {}, Second);
    EXPECT_EQ(List->FileName(), Path("b.lif"));
    EXPECT_TRUE(Menu->isVisible());
    Menu->hide();
    Trigger("cmdFMFileInsert");
    // Inserting puts the five cells into the selection and leaves the current file name alone,
    // whereas opening changes it.
    EXPECT_EQ(Selection->CellCount, 5);
    EXPECT_EQ(Main->FileName(), "Noname.tvx");
    Trigger("cmdFMFileOpen");
    EXPECT_EQ(Main->FileName(), Path("b.lif"));

    QTest::mouseDClick(List->viewport(), Qt::LeftButton, {}, List->visualItemRect(List->item(0)).center());
    EXPECT_EQ(Main->FileName(), Path("a.lif"));
    EXPECT_EQ(Board->Population, 2);
}
