/*
 * Checks the readers and writers of the Life 1.05 and Life 1.06 text formats on lines held in
 * memory, without files. A reader takes InOut->Lines and leaves the live cells in the buffer and
 * the rule, speed and description in InOut. A writer goes the other way, from the board or the
 * floating selection into InOut->Lines. Where one test reads several patterns in turn, it empties
 * the buffer after each.
 */
#include "PatternFixture.h"

using Lines = std::vector<std::string>;
using Cells = std::vector<TCellRec>;

// --- Life 1.05 reader ---

using InOutLife105Read = PatternFixture;

TEST_F(InOutLife105Read, ReadsAPublishedFileWithTwoBlocks) {
    InOut->Lines = {"#Life 1.05",
                    "#D A glider and a blinker",
                    "#D   drawn by hand",
                    "#N",
                    "#P -1 -1",
                    ".*.",
                    "",
                    "..*",
                    "***",
                    "#P 4 -1",
                    "3*",
                    "  . * .  "};
    EXPECT_TRUE(InOut->ReadLife105Lines());
    // From the origin (-1, -1), ".*." gives x = -1 + 1 = 0. The empty line takes up no row, so
    // "..*" lies at y = 0. In the last row the outer blanks are cut off but the inner ones are
    // empty cells: dot at 4, blank at 5, asterisk at 6.
    EXPECT_EQ(BufferCells(), (Cells{{0, -1, 1},
                                    {1, 0, 1},
                                    {-1, 1, 1},
                                    {0, 1, 1},
                                    {1, 1, 1},
                                    {4, -1, 1},
                                    {5, -1, 1},
                                    {6, -1, 1},
                                    {6, 0, 1}}));
    EXPECT_EQ(InOut->Rule, "23/3");
    // The one blank after the keyword is the writers' separator, not part of the text.
    EXPECT_EQ(InOut->Description, (Lines{"A glider and a blinker", "  drawn by hand"}));
}

TEST_F(InOutLife105Read, RowCountsRepeatTheNextCharacterAndTrailingDigitsAreDropped) {
    struct TCase {
        std::string Row;
        std::vector<int16_t> Columns;
    };
    // A count applies to the one character after it: in "*2.O3" the asterisk is column 0, two dots
    // fill 1 and 2, O is 3, and the last 3 has nothing to repeat. The x and the $ still take up a
    // column as empty cells; $ does not end the row as it does in RLE.
    const TCase
        Cases[] =
            {
                {"3*", {0, 1, 2}}, {"2.*", {2}}, {"*2.O3", {0, 3}}, {"o.O", {0, 2}},
                {"12.*", {12}},    {"x*", {1}},  {"**3", {0, 1}},   {"2o$3o", {0, 1, 3, 4, 5}},
                {"*\t*", {0, 2}}, // a tab inside a row is an empty cell
            };
    for (const TCase& C : Cases) {
        InOut->Lines = {"#P 0 0", C.Row};
        EXPECT_TRUE(InOut->ReadLife105Lines()) << C.Row;
        Cells Expected;
        for (int16_t X : C.Columns)
            Expected.push_back({X, 0, 1});
        EXPECT_EQ(BufferCells(), Expected) << C.Row;
        EmptyBuffer();
    }
}

TEST_F(InOutLife105Read, KeywordsSetTheFileValues) {
    struct TCase {
        std::string Line;
        std::string Rule;
        int32_t Speed;
        Lines Description;
    };
    // The rule keeps the blank after #R, while a description loses one blank after its keyword. A
    // speed that is no number becomes 0 instead of leaving the earlier value.
    const TCase Cases[] = {
        {"#N", "23/3", -1, {}},
        {"#R 34/3", " 34/3", -1, {}},
        {"#r 34/3", " 34/3", -1, {}},
        {"#S 100", "old", 100, {}},
        {"#S fast", "old", 0, {}},
        {"#D text", "old", -1, {"text"}},
        {"#C text", "old", -1, {"text"}},
        {"#D  two blanks", "old", -1, {" two blanks"}},
        {"#D", "old", -1, {""}},
        {"!comment", "old", -1, {"comment"}},
        {"! comment", "old", -1, {"comment"}},
        {"#Life 1.05", "old", -1, {}},
        {"/ slash", "old", -1, {}},
        {"#X other", "old", -1, {}},
        {"!Name: Glider", "old", -1, {"Name: Glider"}},
    };
    for (const TCase& C : Cases) {
        // Known values beforehand tell a field that the line set from one it left alone.
        InOut->Rule = "old";
        InOut->Speed = -1;
        InOut->Description.clear();
        InOut->Lines = {C.Line, "*"};
        EXPECT_TRUE(InOut->ReadLife105Lines()) << C.Line;
        EXPECT_EQ(InOut->Rule, C.Rule) << C.Line;
        EXPECT_EQ(InOut->Speed, C.Speed) << C.Line;
        EXPECT_EQ(InOut->Description, C.Description) << C.Line;
        EXPECT_EQ(InOut->CellCount, 1) << C.Line; // the keyword line is no row
        EmptyBuffer();
    }
}

TEST_F(InOutLife105Read, APLineWithOneNumberKeepsTheOriginAndRestartsTheRows) {
    InOut->Lines = {"#P 5 7", "*", "*", "#P 9", ".*"};
    EXPECT_TRUE(InOut->ReadLife105Lines());
    // The rows go back to y = 7 and x still starts at 5, so ".*" gives (6, 7), beside the first
    // block.
    EXPECT_EQ(BufferCells(), (Cells{{5, 7, 1}, {5, 8, 1}, {6, 7, 1}}));
}

TEST_F(InOutLife105Read, RowsWithoutAPLineStartAtTheOrigin) {
    InOut->Lines = {"#Life 1.05", "..*", "*"};
    EXPECT_TRUE(InOut->ReadLife105Lines());
    EXPECT_EQ(BufferCells(), (Cells{{2, 0, 1}, {0, 1, 1}}));
}

TEST_F(InOutLife105Read, NoLiveCellGivesFalse) {
    InOut->Lines = {"#Life 1.05", "#D only dead rows", "...", "3."};
    // The rows are readable, "3." being three empty cells; the result is false because no live
    // cell was stored.
    EXPECT_FALSE(InOut->ReadLife105Lines());
    EXPECT_EQ(InOut->CellCount, 0);
}

// --- Life 1.06 reader ---

using InOutLife106Read = PatternFixture;

TEST_F(InOutLife106Read, ReadsCellsWithNegativeCoordinatesAndSkipsTheRest) {
    InOut->Lines = {"#Life 1.06", "#D a glider", "#N", "0 -1", "  1  0  ", "-1 1", "0  1",
                    "1\t1", // no blank: ignored
                    "*.*",  // a Life 1.05 row: ignored
                    ".5 5",       "// note",
                    "x 3", // not a number: 0
                    "7"};
    EXPECT_TRUE(InOut->ReadLife106Lines());
    // Cells keep the order of the lines. A line needs a blank between its two parts, so "7" gives
    // nothing, while "x 3" passes with x taken as 0.
    EXPECT_EQ(BufferCells(), (Cells{{0, -1, 1}, {1, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {0, 3, 1}}));
    EXPECT_EQ(InOut->Rule, "23/3");
    EXPECT_EQ(InOut->Description, Lines{"a glider"});
}

TEST_F(InOutLife106Read, KeepsCellsOffTheBoard) {
    // The open lays the pattern out like any other; what the board cannot show it drops there.
    Board->SetSize(200);
    // A board of 200 spans -100 to 99, so -101 and 100 lie one past its edges; the last pair are
    // the ends of int16_t.
    InOut->Lines = {"#Life 1.06", "-100 99", "-101 0", "0 100", "32767 -32768"};
    EXPECT_TRUE(InOut->ReadLife106Lines());
    EXPECT_EQ(BufferCells(), (Cells{{-100, 99, 1}, {-101, 0, 1}, {0, 100, 1}, {32767, -32768, 1}}));
}

TEST_F(InOutLife106Read, KeywordsSetTheFileValues) {
    InOut->Lines = {"#Life 1.06", "#R 34/3", "#S 20", "#C comment", "5 5"};
    EXPECT_TRUE(InOut->ReadLife106Lines());
    EXPECT_EQ(InOut->Rule, " 34/3");
    EXPECT_EQ(InOut->Speed, 20);
    EXPECT_EQ(InOut->Description, Lines{"comment"});
}

// --- Writers ---

using InOutLifeWrite = PatternFixture;

TEST_F(InOutLifeWrite, WritesExactTextForSmallPatterns) {
    struct TCase {
        const char* Name;
        std::vector<TPoint> Live;
        std::string Rule;
        Lines Description;
        Lines Life105, Life106;
    };
    // Life 1.05 counts from the rectangle's corner, writes no #P line and drops the empty cells
    // that end a row, though a wholly empty row keeps one dot. Life 1.06 writes board coordinates
    // sorted by x, then y, and leaves the description out.
    const TCase Cases[] = {
        {"glider",
         {{0, -1}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}},
         "23/3",
         {},
         {"#Life 1.05", "#N", ".*", "..*", "***"},
         {"#Life 1.06", "#N", "-1 1", "0 -1", "0 1", "1 0", "1 1"}},
        {"empty middle row, other rule",
         {{5, 5}, {7, 7}},
         "34/3",
         {"two cells", ""},
         {"#Life 1.05", "#R 34/3", "#D two cells", "#D ", "*", ".", "..*"},
         {"#Life 1.06", "#R 34/3", "5 5", "7 7"}},
        {"empty board", {}, "23/3", {}, {"#Life 1.05", "#N"}, {"#Life 1.06", "#N"}},
    };
    for (const TCase& C : Cases) {
        Board->Clear(false);
        Board->SetRuleString(C.Rule);
        Place(C.Live, 3); // every state is written as live
        DescriptionLines = C.Description;
        InOut->WriteLife105Lines(Board->PatternRect(), true);
        EXPECT_EQ(InOut->Lines, C.Life105) << C.Name;
        InOut->WriteLife106Lines(Board->PatternRect());
        EXPECT_EQ(InOut->Lines, C.Life106) << C.Name;
    }
}

TEST_F(InOutLifeWrite, Life105FromTheFloatingSelectionStartsAtTheRectanglesTopLeft) {
    Selection->SetRect({10, 10, 14, 12});
    Selection->AddCell(11, 11, 1);
    Selection->AddCell(13, 11, 2);
    Board->SetCell(10, 10, 1); // the board's cells are not written
    InOut->WriteLife105Lines(Selection->Rect, false);
    // Columns 11 - 10 = 1 and 13 - 10 = 3 give ".*.*"; the empty column 14 is cut off. The empty
    // first and last rows stay as dots, which keeps the rectangle's height.
    EXPECT_EQ(InOut->Lines, (Lines{"#Life 1.05", "#N", ".", ".*.*", "."}));
}
