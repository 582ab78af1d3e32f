/*
 * Drives the reading side of TInOut through the shared PatternFixture, from single cells in its
 * buffer up to whole files opened on the board. Bytes become lines in ReadFileLines, DetectFormat
 * picks a reader for them, ParseLines fills Cells, and OpenLifeFile lays the cells out around the
 * origin or hands them to the floating selection. The tests reach straight into the fixture's
 * InOut, Board, Life, Main, Selection and Undo objects, and message boxes are collected in
 * Boxes.Shown instead of being shown. Loops over case tables reuse one fixture, so they put back
 * the state that an earlier case could have changed.
 */
#include "PatternFixture.h"

#include "BusyCursor.h"
#include "MessageLoop.h"
#include "u_IOError.h"
#include "u_TextFile.h"

#include <malloc.h>
#include <unistd.h>

using Lines = std::vector<std::string>;

namespace {
// Gives an empty string for a Count of zero or less, since the loop then does not run.
std::string Repeated(const std::string& Text, int32_t Count) {
    std::string All;
    for (int32_t I = 0; I < Count; ++I)
        All += Text;
    return All;
}
} // namespace

// --- The cell buffer ---

using InOutBuffer = PatternFixture;

// Slot 0 holds no cell: the first AddCell writes index 1. 101 slots therefore take the indexes 1
// to 100, and the cell with index 101, the last one the loop adds, is the one that forces the step
// to 201.
TEST_F(InOutBuffer, GrowsInStepsOfAHundredFromIndexOne) {
    InOut->AddCell(3, -4, 2);
    EXPECT_EQ(InOut->CellCount, 1);
    EXPECT_EQ(InOut->Cells.size(), 101u);
    EXPECT_EQ(InOut->Cells[1], (TCellRec{3, -4, 2}));
    for (int I = 2; I <= 101; ++I)
        InOut->AddCell(I, 0, 1);
    EXPECT_EQ(InOut->CellCount, 101);
    EXPECT_EQ(InOut->Cells.size(), 201u);
}

// An empty buffer gives Left and Top at MaxCoord and Right and Bottom at MinCoord, so Left > Right
// tells a caller that there are no cells. With the three cells below, 5 and 900 come from the
// first, -2000 from the second and -1 from the third.
TEST_F(InOutBuffer, MinRectangleSpansTheCellsOrIsInvertedWhenEmpty) {
    EXPECT_EQ(InOut->MinRectangle(),
              (TRect{Board->MaxCoord, Board->MaxCoord, Board->MinCoord, Board->MinCoord}));
    // Cells far outside the board still count.
    InOut->AddCell(5, 900, 1);
    InOut->AddCell(-2000, 7, 1);
    InOut->AddCell(3, -1, 1);
    EXPECT_EQ(InOut->MinRectangle(), (TRect{-2000, -1, 5, 900}));
}

// Nine nines still fit in 32 bits; the tenth would make 9999999999, so AddDigit stops at
// 2147483647, and the eleventh leaves it there. Advance clamps a sum in the same way, which keeps
// huge run counts in a file from wrapping to negative positions.
TEST(InOutText, CountsSaturateInsteadOfOverflowing) {
    int32_t N = 0;
    for (char C : std::string("99999999999"))
        N = AddDigit(N, C);
    EXPECT_EQ(N, 2147483647);
    EXPECT_EQ(Advance(2147483000, N), 2147483647);
    EXPECT_EQ(AddDigit(12, '3'), 123);
}

// The string is a row of label|masks pairs, with several masks parted by semicolons. The first
// pair repeats the masks of each format listed after it, so a new extension has to be added in two
// places.
TEST(InOutText, FilterListsEveryFormat) {
    EXPECT_EQ(TInOut::GetAllFilter(),
              "All Life formats|*.life;*.lif;*.l;*.rle;*.plf;*.tvx;*.tsq|Life 1.05,1.06 files (*.LIF, "
              "*.LIFE)|*.life;*.lif|RLE files (*.RLE)|*.rle|dbLife files (*.L)|*.l|ProLife "
              "(*.PLF)|*.plf|Tessra files (*.TVX, *.TSQ)|*.tvx;*.tsq|All files (*.*)|*.*");
}

// --- Detection ---

TEST(InOutDetect, PicksTheReaderByTheFirstNonEmptyLine) {
    struct TCase {
        Lines Text;
        TPatternFormat Format;
    };
    // Letter case and blanks around the first line do not matter. Lines starting with #N, #O or #C
    // are passed over only in search of an RLE header; with no "x =" line behind them the answer
    // is None. None does not mean unreadable, since ParseLines still has a fallback for such text.
    const TCase Cases[] = {
        {{"#Tessra 1.0", "#L A"}, TPatternFormat::Tvx},
        {{"#TESSRA 1.0"}, TPatternFormat::Tvx},
        {{"#Life 1.05"}, TPatternFormat::Life105},
        {{"#life 1.05", "**"}, TPatternFormat::Life105},
        {{"", "", "  #Life 1.06  "}, TPatternFormat::Life106},
        {{"x = 3, y = 1", "3o!"}, TPatternFormat::Rle},
        {{"X = 3"}, TPatternFormat::Rle},
        {{"// Pallum data file", "3,7"}, TPatternFormat::Tsq},
        // A line of blanks is a first line that names nothing.
        {{"   ", "#Life 1.05"}, TPatternFormat::None},
        {{"#P 0 0", "**"}, TPatternFormat::None},
        {{"3,7"}, TPatternFormat::None},
        {{}, TPatternFormat::None},
        // RLE files in circulation put their comment lines before the header.
        {{"#N Glider", "#O someone", "#C a comment", "x = 3, y = 3", "bo$2bo$3o!"}, TPatternFormat::Rle},
        {{"#C comment", "", "  x = 3, y = 1", "3o!"}, TPatternFormat::Rle},
        {{"#C comment", "3o!"}, TPatternFormat::None},
        {{"#C only comments"}, TPatternFormat::None},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(DetectFormat(C.Text), C.Format) << ::testing::PrintToString(C.Text);
}

// The "#L " line carries no cells here, so detection has to rest on the first line alone and not
// on there being a pattern.
TEST(InOutDetect, AnOwnFileSavedFromAnEmptyBoardIsTakenAsTvx) {
    EXPECT_EQ(DetectFormat({"#Tessra 1.0", "#GAME Life", "#RULE 23/3", "#L "}), TPatternFormat::Tvx);
}

using InOutParse = PatternFixture;

// The leading empty lines are removed from InOut->Lines itself, not just skipped. "2A" is a run
// count and a state letter: two cells in state 1.
TEST_F(InOutParse, DropsLeadingEmptyLinesAndReadsTheDetectedFormat) {
    InOut->Lines = {"", "", "#Tessra 1.0", "#L 2A"};
    EXPECT_TRUE(InOut->ParseLines());
    EXPECT_EQ(LinesOf(InOut->Lines).front(), "#Tessra 1.0");
    EXPECT_EQ(InOut->CellCount, 2);
}

// A line of this format gives the row first and the column second, so "3,7" becomes the record x =
// 7, y = 3. The count of 1 shows that the cell added beforehand is gone and not merely followed by
// the new one.
TEST_F(InOutParse, EmptiesTheBufferFirst) {
    InOut->AddCell(1, 1, 1);
    InOut->Lines = {"// Pallum data file", "3,7"};
    EXPECT_TRUE(InOut->ParseLines());
    ASSERT_EQ(InOut->CellCount, 1);
    EXPECT_EQ(InOut->Cells[1], (TCellRec{7, 3, 1}));
}

TEST_F(InOutParse, NoLinesOrNoReaderGivesFalse) {
    InOut->Lines = {"", ""};
    EXPECT_FALSE(InOut->ParseLines());
    // The older own format is read only behind its comment line, never in the fallback.
    InOut->Lines = {"3,7", "4,8"};
    EXPECT_FALSE(InOut->ParseLines());
    EXPECT_EQ(InOut->CellCount, 0);
}

// --- Line ends ---

using InOutLineEnds = PatternFixture;

// A carriage return directly followed by a line feed is one line end; otherwise each of the two
// ends a line by itself. So "ab\r\r\ncd" has an empty line in the middle: the first CR ends "ab",
// and the CR LF pair ends the empty line. An end after the last line adds no further empty line.
TEST_F(InOutLineEnds, SplitsAtCarriageReturnsLineFeedsOrBoth) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        Lines Expected;
    };
    // Byte 26 ends the text: what stands before it on its line is kept and all after it is
    // dropped. The literal "\x1a" "ab" is written in two pieces because a hex escape swallows
    // every hex digit that follows, and a and b are hex digits.
    const TCase Cases[] = {
        {"crlf", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"crlf no last end", "ab\r\ncd", {"ab", "cd"}},
        {"crlf empty line", "ab\r\n\r\ncd\r\n", {"ab", "", "cd"}},
        {"bare cr", "ab\rcd\r", {"ab", "cd"}},
        {"cr cr lf", "ab\r\r\ncd", {"ab", "", "cd"}},
        {"bare lf", "ab\ncd\n", {"ab", "cd"}},
        {"bare lf no last end", "ab\ncd", {"ab", "cd"}},
        {"bare lf empty line", "ab\n\ncd\n", {"ab", "", "cd"}},
        {"lf then crlf", "ab\ncd\r\nef\r\n", {"ab", "cd", "ef"}},
        {"lf in a later line", "ab\r\ncd\nef\r\n", {"ab", "cd", "ef"}},
        {"byte 26", "ab\r\ncd\x1a\r\nef\r\n", {"ab", "cd"}},
        {"byte 26 first",
         "\x1a"
         "ab\r\n",
         {}},
        {"empty", "", {}},
        // Some editors begin UTF-8 text with a byte-order mark; only a leading one is skipped.
        {"a byte-order mark", "\xEF\xBB\xBFx = 1\r\n\xEF\xBB\xBF\r\n", {"x = 1", "\xEF\xBB\xBF"}},
    };
    for (const TCase& C : Cases) {
        // The old content shows that a read replaces Lines instead of adding to them, even when
        // the file is empty.
        InOut->Lines = {"left over"};
        EXPECT_TRUE(InOut->ReadFileLines(WriteFile("f.txt", C.Bytes), true)) << C.Name;
        EXPECT_EQ(InOut->Lines, C.Expected) << C.Name;
    }
    EXPECT_TRUE(Boxes.Shown.empty());
}

// The three extra characters are the "#L " prefix; the line end is not part of the line.
TEST_F(InOutLineEnds, ReadsLongLinesWhole) {
    const std::string Long(200000, 'A');
    EXPECT_TRUE(InOut->ReadFileLines(WriteFile("long.tvx", "#L " + Long + "\r\n"), true));
    const std::vector<std::string> Read = LinesOf(InOut->Lines);
    ASSERT_EQ(Read.size(), 1u);
    EXPECT_EQ(Read[0].size(), Long.size() + 3);
}

// The bound is twice the file size plus a million bytes. For two million line feeds that is
// 5,000,000 bytes, which rules out a separate string object for each line: at 32 bytes apiece they
// alone would take 64,000,000.
TEST_F(InOutLineEnds, AFileCostsLittleMoreMemoryThanItsSize) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        off_t Size; // made sparse up to this size
        bool Text;
    };
    // The length 18 is given explicitly because a string built from a plain literal would end
    // before the NUL byte, which is the very byte this case needs.
    const TCase Cases[] = {
        {"bare line feeds", std::string(2'000'000, '\n'), 0, true},
        {"one cell a line", Repeated("o\n", 1'000'000), 0, true},
        // The reading stops at the first NUL byte, however large the file.
        {"sixteen gigabytes of binary data", std::string("#Life 1.06\r\n0 0\r\n\0", 18), off_t{1} << 34,
         false},
    };
    for (const TCase& C : Cases) {
        const std::string Path = WriteFile("big.lif", C.Bytes);
        if (C.Size > 0 && ::truncate(Path.c_str(), C.Size) != 0) continue; // no sparse file at hand
        // Taken after the file is written, so that only what the read itself allocates and keeps
        // is counted.
        const std::size_t Before = mallinfo2().uordblks;
        EXPECT_EQ(InOut->ReadFileLines(Path, true), C.Text) << C.Name;
        // Zero where the sanitizer keeps its own heap.
        const std::size_t Cost = mallinfo2().uordblks - Before;
        EXPECT_LE(Cost, 2 * C.Bytes.size() + 1'000'000) << C.Name;
        // Emptied before the next case takes its starting figure. The difference is unsigned, so a
        // read that ended with less heap in use than it began with would show a huge cost.
        InOut->Lines.clear();
        std::filesystem::remove(Path);
    }
}

// --- Opening ---

class InOutOpen : public PatternFixture {
  protected:
    // A TVX file whose body is Body, one "#L" line each.
    std::string Tvx(const std::string& Name, const Lines& Header, const Lines& Body) {
        // The signature has to be the first line because detection goes by it. The result is the
        // path of the written file, ready for OpenLifeFile.
        Lines All = {"#Tessra 1.0"};
        All.insert(All.end(), Header.begin(), Header.end());
        for (const std::string& B : Body)
            All.push_back("#L " + B);
        return WriteLines(Name, All);
    }
};

// The two names differ only in a trailing blank. Trimming it on open would load the block, with 4
// cells instead of 5, and trimming it on save would overwrite the block's file, whose bytes are
// compared at the end.
TEST_F(InOutOpen, ANameEndingInBlanksIsAFileOfItsOwn) {
    const std::string Block = WriteFile("t.rle", "x = 2, y = 2\r\n2o$2o!\r\n");
    const std::string Glider = WriteFile("t.rle ", "x = 3, y = 3\r\nbo$2bo$3o!\r\n");
    // The flags after the name mean: open as a new board rather than insert, show the extra "not
    // found" box for a missing file, and parse the lines already in InOut->Lines instead of
    // reading a file.
    ASSERT_TRUE(InOut->OpenLifeFile(Glider, true, true, false));
    EXPECT_EQ(Board->Population, 5);
    EXPECT_EQ(Main.CurrentFileName, Glider);
    EXPECT_EQ(Main.RecentFiles, Lines{Glider});
    std::string Name = Main.CurrentFileName;
    InOut->SaveFile(Name, 1);
    EXPECT_EQ(ReadFileBytes(Block), "x = 2, y = 2\r\n2o$2o!\r\n");
}

// The cell at (100, 100), the other directory and the old description are there to be replaced;
// any of them showing up afterwards means that state leaked through the open.
TEST_F(InOutOpen, AsNewBoardCentresThePatternAndTakesTheFileValues) {
    Board->SetCell(100, 100, 1);
    Main.CurrentLastDir = "/elsewhere/";
    DescriptionLines = {"old"};
    // "10.3A" is ten dead cells followed by three in state 1, hence x = 10 to 12. The rule asks
    // for 5 colours and #CCOLORS for 3, so the order in which the two are applied shows in the
    // rule string.
    const std::string Path = Tvx("glider.tvx",
                                 {"#GAME Generations", "#RULE 345/2/5", "#SPEED 250", "#WRAP 1", "#CCOLORS 3",
                                  "#D first line", "#D", "#D  indented"},
                                 {"10.3A"});
    EXPECT_TRUE(InOut->OpenLifeFile(Path, true, true, false));
    // Width 3 at x = 10..12: cx = (10 + 12 + 1) div 2 = 11.
    EXPECT_EQ(LiveCells(), (std::vector<TCellRec>{{-1, 0, 1}, {0, 0, 1}, {1, 0, 1}}));
    EXPECT_EQ(Life->GameType, gtGenerations);
    EXPECT_EQ(Board->GetRuleString(), "345/2/3"); // the colour count is set after the rule
    EXPECT_EQ(Main.Interval, 250);
    EXPECT_TRUE(Board->Wrap);
    EXPECT_EQ(Board->MaxColors, 3);
    // The pattern is far too small to make the board grow, and the file names no size, so the
    // present one stays.
    EXPECT_EQ(Board->GetSize(), 600);
    EXPECT_EQ(Main.CurrentFileName, Path);
    EXPECT_TRUE(Main.FileNameSelected);
    EXPECT_EQ(Main.CurrentLastDir, Dir.string() + "/");
    EXPECT_EQ(Main.RecentFiles, Lines{Path});
    // Exactly one blank after "#D" is taken as the separator: "#D" alone gives an empty line, and
    // of the two blanks in "#D  indented" one survives.
    EXPECT_EQ(DescriptionLines, (Lines{"first line", "", " indented"}));
    EXPECT_FALSE(PatternModified);
    EXPECT_GE(Main.CaptionUpdates, 1);
    EXPECT_EQ(Main.Sounds, Lines{"SND_OPEN"});
    EXPECT_EQ(Main.DescriptionHintUpdates, 1);
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(InOut->CellCount, 0);
}

// Subtracting cx = -3 moves -5, -4, -3 to -2, -1, 0. Rounding down to -4 would give -1, 0, 1
// instead and shift patterns with negative coordinates by one cell.
TEST_F(InOutOpen, CentringTruncatesTowardZero) {
    // x = -5..-3 gives cx = (-5 + -3 + 1) div 2 = -3, not -4.
    const std::string Path = WriteLines("neg.tsq", {"// Pallum data file", "0,-5", "0,-4", "0,-3"});
    EXPECT_TRUE(InOut->OpenLifeFile(Path, true, true, false));
    EXPECT_EQ(LiveCells(), (std::vector<TCellRec>{{-2, 0, 1}, {-1, 0, 1}, {0, 0, 1}}));
}

TEST_F(InOutOpen, BoardGrowsToHoldThePatternOrTakesTheFileSize) {
    // Two cells Extent apart, centred on the origin; Population is how many the board holds.
    struct TCase {
        Lines Header;
        int32_t Extent, Size, Population;
    };
    // Growth is the extent plus 400, capped at 1500: 700 gives 1100, and 1400 would give 1800 but
    // stops at the cap. With "#BOARD 200x400" or "400x200" the larger number becomes the size of
    // the square board. A zero in front of the x counts as no size at all.
    const TCase Cases[] = {
        {{}, 700, 1100, 2},                // extent + 400, larger than the board
        {{}, 100, 600, 2},                 // small enough: the board keeps its size
        {{}, 1400, 1500, 2},               // never beyond the largest board
        {{"#BOARD 200x400"}, 300, 400, 2}, // the file's size, whatever the extent
        {{"#BOARD 400x200"}, 10, 400, 2},
        {{"#BOARD 300"}, 10, 600, 2}, // without a small x no size is read
        {{"#BOARD 0x400"}, 10, 600, 2},
    };
    for (const TCase& C : Cases) {
        // The board keeps the size that the previous case gave it, so each case has to start again
        // from 600.
        Board->SetSize(600);
        // An Extent of 700 gives "A699.A": a cell at x = 0, 699 dead ones, and a cell at x = 700.
        const std::string Body = "A" + std::to_string(C.Extent - 1) + ".A";
        EXPECT_TRUE(InOut->OpenLifeFile(Tvx("wide.tvx", C.Header, {Body}), true, true, false));
        EXPECT_EQ(Board->GetSize(), C.Size) << C.Extent << " " << ::testing::PrintToString(C.Header);
        EXPECT_EQ(Board->Population, C.Population) << C.Extent;
    }
}

TEST_F(InOutOpen, WrapAndColoursChangeOnlyWhenTheFileCarriesThem) {
    struct TCase {
        Lines Header;
        bool WrapBefore, WrapAfter;
    };
    // Without a #WRAP line the board keeps its setting. With one, "1" turns wrapping on, while "0"
    // and the non-numeric "on" both turn it off.
    const TCase Cases[] = {
        {{}, true, true},           {{}, false, false},          {{"#WRAP 0"}, true, false},
        {{"#WRAP 1"}, false, true}, {{"#WRAP on"}, true, false},
    };
    for (const TCase& C : Cases) {
        Board->Wrap = C.WrapBefore;
        Board->SetMaxColors(5);
        EXPECT_TRUE(InOut->OpenLifeFile(Tvx("w.tvx", C.Header, {"A"}), true, true, false));
        EXPECT_EQ(Board->Wrap, C.WrapAfter) << ::testing::PrintToString(C.Header);
        EXPECT_EQ(Board->MaxColors, 5);
    }
}

// The second file names neither game nor rule and gets Life with 23/3, not the values of the file
// before it. The speed has no such default: without a #SPEED line the interval that is set at the
// time, 77 here, stays.
TEST_F(InOutOpen, FileValuesAreResetForEveryOpen) {
    EXPECT_TRUE(InOut->OpenLifeFile(Tvx("a.tvx", {"#GAME Vote for Life", "#RULE 46789", "#SPEED 5"}, {"A"}),
                                    true, true, false));
    EXPECT_EQ(Life->GameType, gtVoteForLife);
    Main.Interval = 77;
    EXPECT_TRUE(InOut->OpenLifeFile(Tvx("b.tvx", {}, {"A"}), true, true, false));
    EXPECT_EQ(Life->GameType, gtLife);
    EXPECT_EQ(Board->GetRuleString(), "23/3");
    EXPECT_EQ(Main.Interval, 77);
}

// An insert takes only the cells from the file. Its game, rule, board size and description are
// ignored, and neither the current file name nor the recent list changes.
TEST_F(InOutOpen, InsertFillsTheFloatingSelectionAndKeepsTheBoard) {
    Life->SetGameType(gtVoteForLife);
    Board->SetRuleString("46789");
    Board->SetCell(0, 0, 1);
    Board->ViewLeft = -40;
    Board->ViewTop = -30;
    Main.CurrentFileName = "mine.tvx";
    DescriptionLines = {"mine"};
    PatternModified = true;
    const std::string Path =
        Tvx("ins.tvx", {"#GAME Generations", "#RULE 345/2/4", "#BOARD 100x100", "#D theirs"}, {"AB", "$C"});
    EXPECT_TRUE(InOut->OpenLifeFile(Path, false, true, false));
    EXPECT_EQ(Life->GameType, gtVoteForLife);
    EXPECT_EQ(Board->GetRuleString(), "46789");
    EXPECT_EQ(Board->GetSize(), 600);
    EXPECT_EQ(LiveCells(), (std::vector<TCellRec>{{0, 0, 1}}));
    EXPECT_EQ(Main.CurrentFileName, "mine.tvx");
    EXPECT_TRUE(Main.RecentFiles.empty());
    EXPECT_EQ(DescriptionLines, Lines{"mine"});
    EXPECT_TRUE(Selection->Active);
    // The selection is placed 5 cells in from the top left of the view: -40 + 5 = -35 and -30 + 5
    // = -25. Right and Bottom are inclusive, so two columns and two rows give a difference of 1.
    EXPECT_EQ(Selection->Rect.Left, -35);
    EXPECT_EQ(Selection->Rect.Top, -25);
    EXPECT_EQ(Selection->Rect.Right - Selection->Rect.Left, 1);
    EXPECT_EQ(Selection->Rect.Bottom - Selection->Rect.Top, 1);
    // GetCellVal counts from the corner of the selection, not from the board's origin. The letters
    // A, B and C are the states 1, 2 and 3, and "$" starts the next row.
    EXPECT_EQ(Selection->GetCellVal({0, 0}), 1);
    EXPECT_EQ(Selection->GetCellVal({1, 0}), 2);
    EXPECT_EQ(Selection->GetCellVal({0, 1}), 3);
    EXPECT_EQ(Main.MarkModeSwitches, 1);
    EXPECT_EQ(Main.Sounds, Lines{"SND_DROP"});
    EXPECT_EQ(Main.DescriptionHintUpdates, 1);
}

// What counts is the width and height, not the position in the file. The 400 columns start at -100
// + 5 = -95 and end at 304, past the board's edge at 299, and still the cell in the last column is
// kept.
TEST_F(InOutOpen, InsertKeepsAPatternThatFitsTheBoardWhereverItsCoordinatesLie) {
    // x 0..399 reaches past the right edge (299) of a board of 600; y 700 lies below it.
    const std::string Path = WriteLines("far.tsq", {"// Pallum data file", "700,0", "700,399", "701,200"});
    Board->ViewLeft = -100;
    Board->ViewTop = -100;
    EXPECT_TRUE(InOut->OpenLifeFile(Path, false, true, false));
    EXPECT_EQ(Selection->Rect, (TRect{-95, -95, 304, -94}));
    EXPECT_EQ(Selection->GetCellVal({0, 0}), 1);
    EXPECT_EQ(Selection->GetCellVal({399, 0}), 1);
    EXPECT_EQ(Selection->GetCellVal({200, 1}), 1);
}

// The "not found" box depends on the third argument; the failed-load box comes either way. The
// description hint is updated after each of the two failures, which makes 2.
TEST_F(InOutOpen, MissingFileWarnsTwiceOrOnceAndChangesNothing) {
    Board->SetCell(1, 1, 1);
    const std::string Path = (Dir / "missing.rle").string();
    EXPECT_FALSE(InOut->OpenLifeFile(Path, true, true, false));
    EXPECT_EQ(BoxTexts(),
              (Lines{"File \n[" + Path + "]\n not found", "File \n[" + Path + "]\n could not be loaded :("}));
    EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Warning);
    EXPECT_EQ(Boxes.Shown[1].Buttons, TMsgButtons::Ok);
    Boxes.Shown.clear();
    EXPECT_FALSE(InOut->OpenLifeFile(Path, true, false, false));
    EXPECT_EQ(BoxTexts(), (Lines{"File \n[" + Path + "]\n could not be loaded :("}));
    EXPECT_EQ(LiveCells(), (std::vector<TCellRec>{{1, 1, 1}}));
    EXPECT_EQ(Main.CurrentFileName, "Noname.tvx");
    EXPECT_TRUE(Main.Sounds.empty());
    EXPECT_EQ(Main.DescriptionHintUpdates, 2);
}

TEST_F(InOutOpen, TextWithoutCellsGivesTheFailedLoadWarning) {
    Board->SetCell(1, 1, 1);
    // The long text puts a NUL byte 100,000 bytes behind the end mark, so the check for binary
    // data has to go on past the point where the text itself stops.
    const std::string Texts[] = {
        "", "\r\n  \r\n", "3,7\r\n",
        // A format the program does not read, whose rows and node lines other readers would take.
        "[M2] (golly 2.0)\r\n#R B3/S23\r\n$$..*.$\r\n.**$\r\n4 0 0 1 2\r\n",
        // Binary data: a NUL byte is never part of a text file, not even after its end mark.
        std::string("#Life 1.05\r\n**\0*\r\n", 17), std::string("**\r\n\x1a\0", 6),
        "**\r\n\x1a" + std::string(100'000, 'a') + std::string(1, '\0')};
    for (const std::string& Bytes : Texts) {
        Boxes.Shown.clear();
        const std::string Path = WriteFile("none.txt", Bytes);
        EXPECT_FALSE(InOut->OpenLifeFile(Path, true, true, false));
        EXPECT_EQ(BoxTexts(), (Lines{"File \n[" + Path + "]\n could not be loaded :("}));
    }
    EXPECT_EQ(LiveCells(), (std::vector<TCellRec>{{1, 1, 1}}));
    EXPECT_TRUE(Main.RecentFiles.empty());
    EXPECT_EQ(Main.CurrentFileName, "Noname.tvx");
    // The undo snapshot belongs to an open that succeeds; a failed one must not leave an entry for
    // a board that did not change.
    EXPECT_EQ(Undo->Count(), 0);
}

TEST_F(InOutOpen, ACraftedFileIsReadWithinBounds) {
    // Population -1: the file gives the failed-load warning, and nothing else.
    struct TCase {
        const char* Name;
        std::string Text;
        int32_t Population;
    };
    // 1500 by 1500 is the largest board, 2,250,000 cells. Rows of 32,767 cells pass that total in
    // the 69th row, so a reader that simply stopped at a full buffer would lose the later rows.
    // The repeated case writes 1600 times 1500 = 2,400,000 cells to one row of 1500 places and is
    // refused.
    const TCase Cases[] = {
        // Rows far beyond what a cell record holds: the board shows the middle of the pattern.
        {"runs on rows beyond the cell range", "x = 0, y = 0\n99999$\n" + Repeated("99999o$\n", 3000),
         1500 * 1500},
        // 32,767 cells a row: past the 69th row more than the largest board shows. It shows
        // the middle 1500 cells of each row.
        {"RLE rows", "x = 0, y = 0\n" + Repeated("32767o$", 100), 100 * 1500},
        {"own format rows", "#Tessra 1.0\n" + Repeated("#L 65535A$\n", 100), 100 * 1500},
        {"Life 1.05 rows", "#Life 1.05\n" + Repeated("99999*\n", 100), 100 * 1500},
        {"an area larger than the largest board", "x = 0, y = 0\n" + Repeated("1600o$", 1600), 1500 * 1500},
        // The same cells over and over fill any buffer: the read stops.
        {"repeated cells", "#Life 1.05\n" + Repeated("#P 0 0\n1500*\n", 1600), -1},
    };
    for (const TCase& C : Cases) {
        // The refused case leaves the board as it was, so without this the population of the case
        // before it would be counted.
        Board->Clear(false);
        Boxes.Shown.clear();
        const std::string Path = WriteFile("crafted.rle", C.Text);
        EXPECT_EQ(InOut->OpenLifeFile(Path, true, true, false), C.Population >= 0) << C.Name;
        EXPECT_EQ(BoxTexts(),
                  C.Population >= 0 ? Lines{} : Lines{"File \n[" + Path + "]\n could not be loaded :("})
            << C.Name;
        EXPECT_EQ(Board->Population, std::max(C.Population, 0)) << C.Name;
        // Pasted, the same text is read within the same bounds.
        InOut->Lines = TTextLines::FromText(C.Text);
        InOut->ParseLines();
        // The buffer holds as many cells as the board shows, so cells that the largest board has
        // no room for are already left out while parsing. After a refused read it is empty.
        EXPECT_EQ(InOut->CellCount, std::max(C.Population, 0)) << C.Name;
    }
    EXPECT_EQ(Board->GetSize(), 1500);
}

// The name is only a label here: no file is looked up, and no directory is recorded for it.
TEST_F(InOutOpen, FromListParsesTheLinesGiven) {
    InOut->Lines = {"#Tessra 1.0", "#L A"};
    EXPECT_TRUE(InOut->OpenLifeFile("Clipboard", true, false, true));
    EXPECT_EQ(Main.CurrentFileName, "Clipboard");
    EXPECT_EQ(Main.CurrentLastDir, "");
    EXPECT_EQ(Board->Population, 1);
}

namespace {
// Counts the calls, so that a test can tell whether each busy cursor shown was also taken back,
// even when an exception ends the open.
class TCountingCursors : public TBusyCursors {
  public:
    int Shown = 0, Restored = 0;
    void ShowBusy() override { ++Shown; }
    void RestoreCursor() override { ++Restored; }
};
} // namespace

TEST_F(InOutOpen, InputErrorsReachTheCallerAfterTheCleanup) {
    // Reading a process's own memory at offset 0 fails with an input error.
    const std::string Path = "/proc/self/mem";
    if (access(Path.c_str(), R_OK) != 0) GTEST_SKIP() << "no unreadable file at hand";
    TCountingCursors Cursors;
    SetBusyCursors(&Cursors);
    Board->SetCell(1, 1, 1);
    EXPECT_THROW(InOut->OpenLifeFile(Path, true, true, false), EInOutError);
    // The installed pointer refers to a local object, so it must be taken out before the test
    // ends. EXPECT_THROW does not leave the test when it fails, so this line is still reached.
    SetBusyCursors(nullptr);
    EXPECT_EQ(BoxTexts(), (Lines{"File \n[" + Path + "]\n could not be loaded :("}));
    EXPECT_EQ(Cursors.Shown, 1);
    EXPECT_EQ(Cursors.Restored, 1);
    EXPECT_EQ(InOut->CellCount, 0);
    EXPECT_EQ(Board->Population, 1);
    EXPECT_TRUE(Main.Sounds.empty());
    // Unlike a missing file, where the open returns false and updates the hint, the exception
    // passes that step by. The warning box and the cursor come before it leaves.
    EXPECT_EQ(Main.DescriptionHintUpdates, 0);
    // The open is over: the next one works.
    EXPECT_TRUE(InOut->OpenLifeFile(WriteLines("ok.tvx", {"#Tessra 1.0", "#L A"}), true, true, false));
}

// The snapshot runs after the first file has been parsed and before its cells are laid out. A
// nested ParseLines would empty the shared buffer at that moment, so both nested calls have to
// return false and leave it alone.
TEST_F(InOutOpen, AnOpenDuringAnotherOpenIsRefused) {
    // The OPEN snapshot processes messages; a command run there must not reach the buffer.
    Board->SetCell(100, 100, 1);
    const std::string Second = WriteLines("second.tsq", {"// Pallum data file", "5,5", "6,6"});
    int Calls = 0;
    // Both start as true, so the checks below also fail if the nested calls were never made.
    bool NestedParse = true, NestedOpen = true;
    SetMessageProcessor([&] {
        // The messages may be processed more than once during one open; only the first call tries
        // the nested commands.
        if (Calls++) return;
        InOut->Lines = {"// Pallum data file", "9,9"};
        NestedParse = InOut->ParseLines();
        NestedOpen = InOut->OpenLifeFile(Second, true, true, false);
    });
    const std::string First = Tvx("first.tvx", {}, {"3A", "$A"});
    const bool Opened = InOut->OpenLifeFile(First, true, true, false);
    // The lambda holds references to locals of this test, and the second open below must run
    // without it.
    SetMessageProcessor(nullptr);
    EXPECT_TRUE(Opened);
    EXPECT_GE(Calls, 1);
    EXPECT_FALSE(NestedParse);
    EXPECT_FALSE(NestedOpen);
    EXPECT_EQ(Main.CurrentFileName, First);
    EXPECT_EQ(LiveCells(), (std::vector<TCellRec>{{-1, -1, 1}, {-1, 0, 1}, {0, -1, 1}, {1, -1, 1}}));
    EXPECT_EQ(Main.Sounds, Lines{"SND_OPEN"});
    EXPECT_TRUE(Boxes.Shown.empty());
    // Once it is over, opening works again.
    EXPECT_TRUE(InOut->OpenLifeFile(Second, true, true, false));
}

// The entry records the board as it was before the open: one cell, under the old file name. With
// ResetOnNew the history is empty afterwards, so not even the snapshot of that second open
// remains.
TEST_F(InOutOpen, SnapshotsThePresentPatternFirstAndResetsTheHistoryWhenAsked) {
    Board->SetCell(7, 7, 1);
    EXPECT_TRUE(InOut->OpenLifeFile(Tvx("a.tvx", {}, {"2A"}), true, true, false));
    ASSERT_EQ(Undo->Count(), 1);
    EXPECT_EQ(Undo->Items[0].Event, ueOPEN);
    EXPECT_EQ(Undo->Items[0].Population, 1);
    EXPECT_EQ(Undo->Items[0].FileName, "Noname.tvx");
    Undo->ResetOnNew = true;
    EXPECT_TRUE(InOut->OpenLifeFile(Tvx("b.tvx", {}, {"3A"}), true, true, false));
    EXPECT_EQ(Undo->Count(), 0);
}

TEST_F(InOutOpen, EveryTextFormatOpensThroughDetectionOrTheFallback) {
    struct TCase {
        const char* Name;
        Lines Text;
        std::vector<TCellRec> Expected;
    };
    // A block at -1 to 0 stays where it is, since (-1 + 0 + 1) div 2 = 0. The glider spans 0 to 2
    // both ways and moves by 1.
    const TCase Cases[] = {
        // x = 10..12: cx = (10 + 12 + 1) div 2 = 11.
        {"Life 1.05 placed by #P", {"#Life 1.05", "#P 10 0", "***"}, {{-1, 0, 1}, {0, 0, 1}, {1, 0, 1}}},
        {"Life 1.05 in small letters", {"#life 1.05", "**"}, {{-1, 0, 1}, {0, 0, 1}}},
        // No header line: only the fallback's first reader takes it.
        {"Life 1.05 without its header",
         {"#D a block", "#P -1 -1", "**", "**"},
         {{-1, -1, 1}, {-1, 0, 1}, {0, -1, 1}, {0, 0, 1}}},
        // x = -3..-2 and y = -3: cx = -2 and cy = -2, truncated toward zero.
        {"Life 1.06", {"#Life 1.06", "-3 -3", "-2 -3"}, {{-1, -1, 1}, {0, -1, 1}}},
        {"RLE behind comment lines",
         {"#N Glider", "#C moving down and right", "x = 3, y = 3", "bo$bbo$3o!"},
         {{-1, 1, 1}, {0, -1, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}},
        // No header: the letters of the line are cells in their states.
        {"RLE with a capital X", {"X = 1, Y = 1", "o!"}, {{-1, 0, 2}, {0, 0, 3}, {1, 0, 1}}},
    };
    for (const TCase& C : Cases) {
        ASSERT_TRUE(InOut->OpenLifeFile(WriteLines("f.txt", C.Text), true, true, false)) << C.Name;
        EXPECT_EQ(LiveCells(), C.Expected) << C.Name;
    }
    EXPECT_TRUE(Boxes.Shown.empty());
}

// A file without cells normally fails to load, but text that the program itself saved from an
// empty board has to open without a warning. Type 2 does not bring the rule back, and types 2 and
// 4 drop the description.
TEST_F(InOutOpen, AnEmptySavedBoardReopensEmpty) {
    struct TCase {
        uint8_t Type; // of SaveFile
        TGameType Game;
        std::string Rule; // the rule that comes back
    };
    const TCase Cases[] = {{0, gtLife, "34/3"},          {1, gtLife, "34/3"}, {2, gtLife, "23/3"},
                           {3, gtLife, "34/3"},          {4, gtLife, "34/3"}, {5, gtLife, "34/3"},
                           {0, gtGenerations, "345/2/4"}};
    MakeBAK = false;
    for (const TCase& C : Cases) {
        Board->Clear(false);
        Life->SetGameType(C.Game);
        Board->SetRuleString(C.Game == gtLife ? "34/3" : "345/2/4");
        DescriptionLines = {"nothing here"};
        // A name of its own: the own format changes the extension.
        std::string Name = (Dir / ("empty" + std::to_string(&C - Cases) + ".lif")).string();
        InOut->SaveFile(Name, C.Type);
        // Game, rule, cells and description are all changed between saving and opening, so what
        // the checks find afterwards cannot be left over from before the save.
        Life->SetGameType(gtLife);
        Board->SetRuleString("23/3");
        Board->SetCell(1, 1, 1);
        DescriptionLines.clear();
        Boxes.Shown.clear();
        EXPECT_TRUE(InOut->OpenLifeFile(Name, true, true, false)) << int(C.Type);
        EXPECT_TRUE(Boxes.Shown.empty()) << int(C.Type);
        EXPECT_EQ(Board->Population, 0) << int(C.Type);
        EXPECT_EQ(Main.CurrentFileName, Name);
        EXPECT_EQ(Life->GameType, C.Game);
        EXPECT_EQ(Board->GetRuleString(), C.Rule) << int(C.Type);
        // The formats that keep a description give it once, not once for each reader tried.
        const bool Described = C.Type != 2 && C.Type != 4;
        EXPECT_EQ(DescriptionLines, Described ? Lines{"nothing here"} : Lines{}) << int(C.Type);
        EXPECT_EQ(Board->GetSize(), 600);
    }
}

TEST_F(InOutOpen, ADescriptionSurvivesAnyNumberOfSavesAndReopens) {
    // Each line is one that a careless writer or reader would change: an empty line, leading
    // blanks, text that looks like a keyword, and a leading "!", which ends the pattern in RLE.
    const Lines Description = {"A glider", "", "  indented", "#D looks like a keyword", "!bang"};
    MakeBAK = false;
    for (uint8_t Type : {1, 3, 5}) { // RLE, Life 1.05 and TVX keep a description
        Board->Clear(false);
        Board->SetCell(0, 0, 1);
        DescriptionLines = Description;
        std::string Name = (Dir / ("described" + std::to_string(Type) + ".lif")).string();
        // One round could hide a small change; a blank or a prefix added at each save would pile
        // up over three.
        for (int Cycle = 1; Cycle <= 3; ++Cycle) {
            // SaveFile puts the changed extension back into Name, so the open that follows reads
            // the file just written.
            InOut->SaveFile(Name, Type);
            ASSERT_TRUE(InOut->OpenLifeFile(Name, true, true, false));
            EXPECT_EQ(DescriptionLines, Description) << int(Type) << " cycle " << Cycle;
        }
    }
}

TEST_F(InOutOpen, NoDescriptionEndsTheTextItIsSavedIn) {
    // Through the clipboard or the description dialog a line may hold any byte.
    const Lines Description = {std::string("note\x1a"
                                           "end"),
                               std::string("nul\0byte", 8), "two\r\nlines", "cr\ralone", ""};
    // Byte 26 and the NUL byte come back as blanks, while CR LF and a lone CR each split the line
    // in two. The empty last line survives as well.
    const Lines Reopened = {"note end", "nul byte", "two", "lines", "cr", "alone", ""};
    MakeBAK = false;
    for (uint8_t Type : {1, 3, 5}) {
        Board->Clear(false);
        Board->SetCell(0, 0, 1);
        DescriptionLines = Description;
        std::string Name = (Dir / ("described" + std::to_string(Type) + ".lif")).string();
        InOut->SaveFile(Name, Type);
        ASSERT_TRUE(InOut->OpenLifeFile(Name, true, true, false)) << int(Type);
        EXPECT_EQ(Board->Population, 1) << int(Type);
        EXPECT_EQ(DescriptionLines, Reopened) << int(Type);
    }
}

// In the first file cx = (0 + 40002 + 1) div 2 = 20001, which puts the cells near -20001 and
// 20001. The second gives -1000 and 1000, outside -750 to 749. The third gives -350 and 350 on a
// board of 400, which ends at -200 and 199.
TEST_F(InOutOpen, APatternOfWhichNoCellLandsOnTheBoardIsAFailedLoad) {
    // Cells so far apart, or a board of the file's so small, that the board holds none.
    const std::string Paths[] = {
        WriteLines("far.lif", {"#Life 1.06", "0 0", "40000 40000", "40001 40000", "40002 40000"}),
        WriteLines("apart.lif", {"#Life 1.06", "-1000 0", "1000 0"}),
        Tvx("small.tvx", {"#BOARD 200x400"}, {"A699.A"}),
    };
    for (const std::string& Path : Paths) {
        Board->SetSize(600);
        Board->SetCell(5, 5, 1);
        Boxes.Shown.clear();
        EXPECT_FALSE(InOut->OpenLifeFile(Path, true, true, false)) << Path;
        EXPECT_EQ(BoxTexts(), (Lines{"File \n[" + Path + "]\n could not be loaded :("})) << Path;
        // The small file asks for a board of 400, so finding 600 here shows that the cells are
        // checked before the board is resized or cleared.
        EXPECT_EQ(Board->GetSize(), 600) << Path;
        EXPECT_EQ(Board->Population, 1) << Path;
    }
}

TEST_F(InOutOpen, Life106CellsOffTheBoardAreLaidOutLikeAnyPattern) {
    struct TCase {
        const char* Name;
        Lines Text;
        int32_t Size, Population;
        TRect Rect; // where the pattern lands
    };
    // The 32-bit case needs wider arithmetic: 2147483646 + 2147483647 + 1 = 4294967294, half of
    // which is 2147483647, so the cells land at -1 and 0. In y, (-4294967296 + 1) div 2 =
    // -2147483647, which leaves -1.
    const TCase Cases[] = {
        {"a glider beyond the board",
         {"#Life 1.06", "701 700", "702 701", "700 702", "701 702", "702 702"},
         600,
         5,
         {-1, -1, 1, 1}},
        {"a row across the right edge",
         {"#Life 1.06", "296 0", "297 0", "300 0", "302 0"},
         600,
         4,
         {-3, 0, 3, 0}},
        {"wider than the largest board: the middle stays",
         {"#Life 1.06", "-1000 0", "-740 5", "0 0", "749 -5", "1000 0"},
         1500,
         3,
         {-740, -5, 749, 5}},
        // Beyond what a cell record holds, a pattern is laid out the same way.
        {"a blinker beyond the cell range",
         {"#Life 1.06", "40000 40000", "40001 40000", "40002 40000"},
         600,
         3,
         {-1, 0, 1, 0}},
        {"a Life 1.05 block placed beyond it",
         {"#Life 1.05", "#P 40000 -40000", "***", "*"},
         600,
         4,
         {-1, -1, 1, 0}},
        {"at the ends of the 32-bit range",
         {"#Life 1.06", "2147483647 -2147483648", "2147483646 -2147483648"},
         600,
         2,
         {-1, -1, 0, -1}},
        {"a run of a billion cells: the middle stays",
         {"x = 0, y = 0", "32765b1000000000o!"},
         1500,
         1500,
         {-750, 0, 749, 0}},
    };
    for (const TCase& C : Cases) {
        // The cases that reach 1500 would otherwise hide whether the later ones keep the size of
        // 600.
        Board->SetSize(600);
        ASSERT_TRUE(InOut->OpenLifeFile(WriteLines("cells.lif", C.Text), true, true, false)) << C.Name;
        EXPECT_EQ(Board->GetSize(), C.Size) << C.Name;
        EXPECT_EQ(Board->Population, C.Population) << C.Name;
        EXPECT_EQ(Board->PatternRect(), C.Rect) << C.Name;
    }
}
