/*
 * Checks how TInOut turns patterns into the TVX and TSQ text formats and back. The writer tests
 * set cells on Board or Selection and compare InOut->Lines, the buffer that the writers fill and
 * the readers take their text from. The reader tests put text into that buffer and look at the
 * header values in InOut and at InOut->Cells, whose counted records start at index 1. The round
 * trips also go through a real file and OpenLifeFile, which centres the pattern on the origin.
 */
#include "PatternFixture.h"

using Lines = std::vector<std::string>;

// --- Run routines ---

TEST(InOutRuns, FormatRunWritesOneAndTwoAsLetters) {
    // Two cells come out as the doubled letter, which is as short as "2B" would be. A number
    // appears from 3 on, and a count of zero or less gives no text.
    const std::pair<int32_t, std::string> Cases[] = {{-1, ""},  {0, ""},   {1, "B"},
                                                     {2, "BB"}, {3, "3B"}, {12, "12B"}};
    for (const auto& [Count, Text] : Cases)
        EXPECT_EQ(TInOut::FormatRun(Count, 'B'), Text) << Count;
}

TEST(InOutRuns, AppendRunFinishesALineBeforeItPassesSeventy) {
    TInOut IO;
    std::string Line(68, '.');
    // A count of zero neither adds to the line nor finishes it.
    int32_t Count = 0;
    IO.AppendRun(Line, "#L ", 'A', Count);
    EXPECT_EQ(Line.size(), 68u);
    // 68 characters and the two of "3A" make 70, the limit. Writing a run sets Count back to 0, so
    // the caller can start counting the next one.
    Count = 3;
    IO.AppendRun(Line, "#L ", 'A', Count); // exactly 70: stays
    EXPECT_EQ(Count, 0);
    EXPECT_TRUE(IO.Lines.empty());
    // One more character would make 71, so the full line goes to IO.Lines and the run opens the
    // new Line. The prefix is added at that moment and does not count towards the 70.
    Count = 1;
    IO.AppendRun(Line, "#L ", 'B', Count);
    EXPECT_EQ(IO.Lines, Lines{"#L " + std::string(68, '.') + "3A"});
    EXPECT_EQ(Line, "B");
}

// --- TVX writer ---

using InOutTvxWrite = PatternFixture;

TEST_F(InOutTvxWrite, WritesEveryHeaderLineAndEveryState) {
    Board->SetMaxColors(8);
    // Row 0: A B B . C C C; row 1 empty; row 2: . . D E F G H
    const TCellState Row0[] = {1, 2, 2, 0, 3, 3, 3};
    for (int32_t X = 0; X < 7; ++X)
        Board->SetCell(X, 0, Row0[X]);
    // States 4 to 8, written as D to H. The empty row 1 adds only its row end, so two row ends
    // stand together as "$$".
    for (int32_t X = 2; X < 7; ++X)
        Board->SetCell(X, 2, static_cast<TCellState>(X + 2));
    Board->Wrap = true;
    Main.Interval = 250;
    DescriptionLines = {"first", "", " indented"};
    // The lines for size, speed, wrap and colours each need their switch; the version, game and
    // rule lines are written without one.
    InOut->SaveBSize = InOut->SaveSpeed = InOut->SaveWrap = InOut->SaveCColors = true;
    InOut->WriteTvxLines(Board->PatternRect(), true);
    EXPECT_EQ(InOut->Lines,
              (Lines{"#Tessra 1.0", "#GAME Life", "#RULE 23/3", "#BOARD 600x600", "#SPEED 250", "#WRAP 1",
                     "#CCOLORS 8", "#D first", "#D ", "#D  indented", "#L ABB.3C$$..DEFGH"}));
}

TEST_F(InOutTvxWrite, OptionalLinesFollowTheirSwitches) {
    Board->SetCell(0, 0, 1);
    // The switch decides whether the line is there, the board only its value: a board that does
    // not wrap still gives "#WRAP 0".
    InOut->SaveWrap = true;
    InOut->WriteTvxLines(Board->PatternRect(), true);
    EXPECT_EQ(InOut->Lines, (Lines{"#Tessra 1.0", "#GAME Life", "#RULE 23/3", "#WRAP 0", "#L A"}));
}

TEST_F(InOutTvxWrite, EmptyBoardStillWritesOneBodyLine) {
    InOut->WriteTvxLines(Board->PatternRect(), true);
    EXPECT_EQ(InOut->Lines, (Lines{"#Tessra 1.0", "#GAME Life", "#RULE 23/3", "#L "}));
}

TEST_F(InOutTvxWrite, DropsTrailingEmptyCellsAndRows) {
    // Rows 0 and 3 live, rows 1, 2, 4 and 5 empty; the rectangle is wider than the cells.
    Board->SetCell(0, 0, 2);
    Board->SetCell(0, 3, 1);
    // The three row ends from y 0 to y 3 form one run, "3$". The rows below y 3 and the empty
    // cells up to x 9 have no live cell after them, so nothing is written for them.
    InOut->WriteTvxLines({0, 0, 9, 5}, true);
    EXPECT_EQ(LinesOf(InOut->Lines).back(), "#L B3$A");
}

TEST_F(InOutTvxWrite, AlternatingCellsFillLinesOfExactlySeventy) {
    // 150 live cells with one empty cell between neighbours: no run is longer than 1, so each cell
    // takes one character and a line can break at exactly 70.
    for (int32_t X = 0; X < 300; X += 2)
        Board->SetCell(X - 150, 0, 1);
    InOut->WriteTvxLines(Board->PatternRect(), true);
    const Lines All = LinesOf(InOut->Lines);
    // Skips the version, game and rule lines. A full body line is 73 long: 70 characters behind
    // the "#L ".
    const Lines Body(All.begin() + 3, All.end());
    ASSERT_EQ(Body.size(), 5u); // 299 characters: 4 x 70 + 19
    for (std::size_t I = 0; I + 1 < Body.size(); ++I)
        EXPECT_EQ(Body[I].size(), 73u) << I;
    EXPECT_EQ(Body.back(), "#L A.A.A.A.A.A.A.A.A.A");
}

TEST_F(InOutTvxWrite, FromTheFloatingSelectionStartsAtTheRectanglesTopLeft) {
    Selection->SetRect({10, 10, 14, 13});
    Selection->AddCell(11, 12, 1);
    Selection->AddCell(12, 12, 2);
    Board->SetCell(10, 10, 1); // the board's cells are not written
    // The first cell lies two rows below and one column right of the corner (10, 10), which gives
    // "$$" and one ".".
    InOut->WriteTvxLines(Selection->Rect, false);
    EXPECT_EQ(LinesOf(InOut->Lines).back(), "#L $$.AB");
}

// --- TVX reader ---

using InOutTvxRead = PatternFixture;

TEST_F(InOutTvxRead, ReadsRunsRowEndsAndStates) {
    // "2A" fills x 0 and 1, the small "b" skips x 2, "3B" fills x 3 to 5 and "$" moves to row 1.
    // "2$" goes on to row 3, where "." skips x 0 and "H" is state 8 at x 1. A new line keeps the
    // position, so the last "A" lands at x 2.
    InOut->Lines = {"#Tessra 1.0", "#L 2Ab3B$", "#L 2$.H", "#L 5", "#L A"};
    EXPECT_TRUE(InOut->ReadTvxLines());
    std::vector<TCellRec> Cells(InOut->Cells.begin() + 1, InOut->Cells.begin() + 1 + InOut->CellCount);
    EXPECT_EQ(Cells, (std::vector<TCellRec>{{0, 0, 1},
                                            {1, 0, 1},
                                            {3, 0, 2},
                                            {4, 0, 2},
                                            {5, 0, 2},
                                            {1, 3, 8},
                                            {2, 3, 1}})); // the blank after "#L" clears the dangling 5
}

TEST_F(InOutTvxRead, KeywordsSetTheFileValues) {
    // Each line is read after the game 4 and the rule "old" were stored, all else -1.
    struct TCase {
        std::string Line;
        TGameType Game;
        std::string Rule;
        int32_t Width, Height, Speed, Wrap, Colours;
    };
    // An unknown game becomes 1, and "#N" sets both the game and the rule. "#RULE" keeps the blank
    // before its text. The board size needs a small "x"; a part without digits counts as 0, and a
    // long number keeps its first ten digits, so 12345678901 gives 1234567890.
    const TCase Cases[] = {
        {"#GAME Generations", 2, "old", -1, -1, -1, -1, -1},
        {"#game weighted life", 3, "old", -1, -1, -1, -1, -1},
        {"#GAME Life", 1, "old", -1, -1, -1, -1, -1},
        {"#GAME Chess", 1, "old", -1, -1, -1, -1, -1},
        {"#RULE 345/2/4", 4, " 345/2/4", -1, -1, -1, -1, -1},
        {"#N", 1, "23/3", -1, -1, -1, -1, -1},
        {"#BOARD 200x400", 4, "old", 200, 400, -1, -1, -1},
        {"#BOARD 200X400", 4, "old", -1, -1, -1, -1, -1},
        {"#BOARD abcx12345678901", 4, "old", 0, 1234567890, -1, -1, -1},
        {"#SPEED 75", 4, "old", -1, -1, 75, -1, -1},
        {"#WRAP 1", 4, "old", -1, -1, -1, 1, -1},
        {"#WRAP yes", 4, "old", -1, -1, -1, 0, -1},
        {"#CCOLORS 6", 4, "old", -1, -1, -1, -1, 6},
    };
    for (const TCase& C : Cases) {
        InOut->GameType = gtVoteForLife;
        InOut->Rule = "old";
        InOut->BoardWidth = InOut->BoardHeight = InOut->Speed = InOut->Wrap = InOut->CColors = -1;
        // The live cell is there for the result: keywords alone would make the reader return
        // false.
        InOut->Lines = {"#Tessra 1.0", C.Line, "#L A"};
        EXPECT_TRUE(InOut->ReadTvxLines());
        EXPECT_EQ(InOut->GameType, C.Game) << C.Line;
        EXPECT_EQ(InOut->Rule, C.Rule) << C.Line;
        EXPECT_EQ(InOut->BoardWidth, C.Width) << C.Line;
        EXPECT_EQ(InOut->BoardHeight, C.Height) << C.Line;
        EXPECT_EQ(InOut->Speed, C.Speed) << C.Line;
        EXPECT_EQ(InOut->Wrap, C.Wrap) << C.Line;
        EXPECT_EQ(InOut->CColors, C.Colours) << C.Line;
    }
}

TEST_F(InOutTvxRead, NoLiveCellGivesFalse) {
    InOut->Lines = {"#Tessra 1.0", "#GAME Life", "#RULE 23/3", "#L ", "#L 5.$$"};
    EXPECT_FALSE(InOut->ReadTvxLines());
    EXPECT_EQ(InOut->CellCount, 0);
}

// --- Writing and reading back ---

using InOutTvxRoundTrip = PatternFixture;

TEST_F(InOutTvxRoundTrip, KeepsCellsStatesGameRuleAndOptionalValues) {
    struct TCase {
        TGameType Game;
        std::string Rule;
    };
    const TCase Cases[] = {
        {gtLife, "34/3"},
        {gtGenerations, "345/2/8"},
        {gtWeightedLife, "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RB3"},
        {gtVoteForLife, "46789"},
    };
    for (const TCase& C : Cases) {
        Board->SetSize(600);
        Board->Clear(false);
        Life->SetGameType(C.Game);
        Board->SetRuleString(C.Rule);
        // Taken back from the board, which may show a rule in another form than the one it was
        // given.
        const std::string Rule = Board->GetRuleString();
        Board->SetMaxColors(8);
        Board->SetSize(240);
        Board->Wrap = true;
        Main.Interval = 20;
        // x -4..3 and y -2..1: where the open's centring puts them back.
        for (int32_t X = -4; X <= 3; ++X)
            Board->SetCell(X, X % 2 - 1, static_cast<TCellState>(X + 5));
        // In C++ -3 % 2 is -1, so the loop puts X = -3 at y -2, even X at y -1 and X = 1 at y 0.
        // This cell adds row 1, which makes the height 4 and keeps the centre at 0.
        Board->SetCell(-4, 1, 8);
        const std::vector<TCellRec> Before = LiveCells();
        DescriptionLines = {"name", "", "  two blanks  "};
        InOut->SaveBSize = InOut->SaveSpeed = InOut->SaveWrap = InOut->SaveCColors = true;
        InOut->WriteTvxLines(Board->PatternRect(), true);
        const std::string Path = WriteLines("round.tvx", InOut->Lines);

        // Size, rule, colours, wrap and interval now differ from what was written, so a match
        // after the open can only come from the file.
        Board->SetSize(600);
        Board->Clear(false);
        Life->SetGameType(gtLife);
        Board->SetRuleString("23/3");
        Board->SetMaxColors(2);
        Board->Wrap = false;
        Main.Interval = 0;
        ASSERT_TRUE(InOut->OpenLifeFile(Path, true, true, false)) << Rule;
        EXPECT_EQ(LiveCells(), Before) << Rule;
        EXPECT_EQ(Life->GameType, C.Game);
        EXPECT_EQ(Board->GetRuleString(), Rule);
        EXPECT_EQ(Board->GetSize(), 240);
        EXPECT_TRUE(Board->Wrap);
        EXPECT_EQ(Board->MaxColors, 8);
        EXPECT_EQ(Main.Interval, 20);
        // Blanks at the end of a description line are lost; those at its start and the empty line
        // survive.
        EXPECT_EQ(DescriptionLines, (Lines{"name", "", "  two blanks"}));
    }
}

// --- TSQ ---

using InOutTsq = PatternFixture;

TEST_F(InOutTsq, ReadsRowCommaColumnAndSkipsComments) {
    // "3,7" is row 3, column 7, so the cell is x 7, y 3. Nothing before the comma, or no comma at
    // all, gives no cell, but the text in "x,1" counts as row 0.
    InOut->Lines = {"// Pallum data file", "3,7", "  -2, 5 ", "//4,4", ",9", "no comma", "x,1"};
    EXPECT_TRUE(InOut->ReadTsqLines());
    std::vector<TCellRec> Cells(InOut->Cells.begin() + 1, InOut->Cells.begin() + 1 + InOut->CellCount);
    EXPECT_EQ(Cells, (std::vector<TCellRec>{{7, 3, 1}, {5, -2, 1}, {1, 0, 1}}));
}

TEST_F(InOutTsq, WritesColumnByColumnWithRowFirst) {
    Board->SetCell(2, 1, 3);
    Board->SetCell(0, 5, 1);
    Board->SetCell(0, -3, 1);
    Board->SetCell(9, 9, 1); // outside the rectangle
    // Columns go from left to right and each from top to bottom, so both cells of x 0 come before
    // the one of x 2.
    InOut->WriteTsqLines({0, -3, 2, 5});
    EXPECT_EQ(InOut->Lines, (Lines{"// Pallum data file", "// Tessra v.1.24", "-3,0", "5,0", "1,2"}));
}

TEST_F(InOutTsq, OpensAsFileAndComesBackLive) {
    Board->SetCell(2, 1, 3);
    Board->SetCell(-1, 0, 1);
    InOut->WriteTsqLines(Board->PatternRect());
    const std::string Path = WriteLines("old.tsq", InOut->Lines);
    // The text holds positions only, so the cell of state 3 comes back as state 1.
    Board->Clear(false);
    ASSERT_TRUE(InOut->OpenLifeFile(Path, true, true, false));
    // x -1..2 gives cx 1, y 0..1 gives cy 1.
    EXPECT_EQ(LiveCells(), (std::vector<TCellRec>{{-2, -1, 1}, {1, 0, 1}}));
}
