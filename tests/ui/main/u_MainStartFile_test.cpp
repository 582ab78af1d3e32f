// What start-up opens: the file named on the command line, or else the last file
// when the settings ask for it.
#include "UiFixture.h"

#include "u_Board.h"

#include <functional>

namespace {
const std::string Glider = "#Tessra 1.0\r\n#L .A$..A$AAA\r\n";
const std::string Block = "#Tessra 1.0\r\n#L AA$AA\r\n";

bool Warned(const TFakeMessageBoxes& Boxes) {
    return !Boxes.Shown.empty();
}
} // namespace

TEST_F(MainWindowTest, StartUpOpensTheCommandLineFileOrTheLastOne) {
    const std::string GliderFile = WriteFile("glider.tvx", Glider);
    const std::string BlockFile = WriteFile("block.tvx", Block);
    WriteFile("block.tvx ", Glider);
    const std::string Missing = TUiEnvironment::ConfigDir + "/files/missing.tvx";
    struct TCase {
        const char* What;
        std::string Argument, ReloadLast, LastFile;
        std::string FileName; // after start-up
        int32_t Population;
        bool Warning;
    };
    const TCase Cases[] = {
        {"the argument", GliderFile, "1", BlockFile, GliderFile, 5, false},
        // A name may end in blanks: "block.tvx " is another file than "block.tvx".
        {"a name ending in a blank", BlockFile + " ", "1", GliderFile, BlockFile + " ", 5, false},
        {"the last file", "", "1", BlockFile, BlockFile, 4, false},
        {"blanks count as no argument", "   ", "1", BlockFile, BlockFile, 4, false},
        {"no reload", "", "0", BlockFile, "Noname.tvx", 0, false},
        {"no last file", "", "1", "Noname.tvx", "Noname.tvx", 0, false},
        {"the clipboard names no file", "", "1", "Clipboard", "Noname.tvx", 0, false},
        {"in other letters it is a file name", "", "1", "clipboard", "Noname.tvx", 0, true},
        {"a missing last file", "", "1", Missing, "Noname.tvx", 0, true},
        // The board is not the last session's file, so Save must not take its name.
        {"a missing argument", Missing, "1", BlockFile, "Noname.tvx", 0, true},
        // Taken from the current folder, and stored so that it holds from any other.
        {"a relative argument", "files/glider.tvx", "1", BlockFile, GliderFile, 5, false},
        {"a relative argument with dots", "./files/../files/glider.tvx", "1", BlockFile, GliderFile, 5,
         false},
    };
    const std::filesystem::path Previous = std::filesystem::current_path();
    std::filesystem::current_path(TUiEnvironment::ConfigDir);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        SetUp();
        Put("Settings", "ReloadLast", QString::fromStdString(Case.ReloadLast));
        Put("Settings", "LastFile", QString::fromStdString(Case.LastFile));
        Start(Case.Argument);
        EXPECT_EQ(Main->FileName(), Case.FileName);
        EXPECT_EQ(Board->Population, Case.Population);
        EXPECT_EQ(Warned(Boxes), Case.Warning);
        Stop();
        EXPECT_EQ(Stored("Settings", "LastFile").toStdString(), Case.FileName);
    }
    std::filesystem::current_path(Previous);
}

TEST_F(MainWindowTest, AFileThatCannotBeReadStillLetsTheWindowStart) {
    Put("Settings", "LastFile", QString::fromStdString(WriteFile("block.tvx", Block)));
    // A folder opens, but reading it fails with the system's error.
    Start(TUiEnvironment::ConfigDir + "/files");
    EXPECT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Main->FileName(), "Noname.tvx");
    EXPECT_TRUE(Main->acceptDrops());
}

TEST_F(MainWindowTest, FilesCanBeDroppedOnceStarted) {
    Main = std::make_unique<TfrmMain>();
    EXPECT_FALSE(Main->acceptDrops());
    Main.reset();
    Start();
    EXPECT_TRUE(Main->acceptDrops());
}

// The start file is fitted or centred in the board as the stored layout leaves it, here
// wider by the hidden file panel or taller by the hidden status bar, with the toolbars'
// places stored by an earlier run: fitting or centring it again changes nothing.
TEST_F(MainWindowTest, TheStartFileIsPlacedInTheFinalLayout) {
    // 80 x 40 cells, marked at the corners: 5 pixels a cell with the panel, 7 without.
    const std::string Corners = "A" + std::string(78, '.') + "A";
    std::string Text = "#Tessra 1.0\r\n#L " + Corners;
    for (int Row = 1; Row < 39; ++Row)
        Text += "$" + std::string(80, '.');
    const std::string File = WriteFile("wide.tvx", Text + "$" + Corners + "\r\n");
    struct TCase {
        const char* Action;
        std::function<void()> Again;
    };
    const TCase Cases[] = {{"1", [] { Board->CenterPattern(false); }},
                           {"2", [] { Board->FitPattern(false); }}};
    for (const char* Bar : {"Visible_FILMGR", "Visible_STTBAR"})
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(std::string(Bar) + "=0, OpenAction=" + Case.Action);
            SetUp();
            Start();
            Stop();
            Put("Settings", "OpenAction", Case.Action);
            Put("Layout", Bar, "0");
            Start(File);
            const int32_t Size = Board->CellSize, Left = Board->ViewLeft, Top = Board->ViewTop;
            QCoreApplication::sendPostedEvents();
            Case.Again();
            EXPECT_EQ(Board->CellSize, Size);
            EXPECT_EQ(Board->ViewLeft, Left);
            EXPECT_EQ(Board->ViewTop, Top);
            Stop();
        }
}
