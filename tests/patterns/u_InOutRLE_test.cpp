#include "PatternFixture.h"

#include <algorithm>
#include <cctype>

using Lines = std::vector<std::string>;
using Cells = std::vector<TCellRec>;

namespace {
// The cells of a picture, "O" live, laid with its top-left at (Left, Top).
Cells Picture(const Lines& Rows, int16_t Left, int16_t Top) {
    Cells Out;
    for (std::size_t Y = 0; Y < Rows.size(); ++Y)
        for (std::size_t X = 0; X < Rows[Y].size(); ++X)
            if (Rows[Y][X] == 'O')
                Out.push_back({static_cast<int16_t>(Left + X), static_cast<int16_t>(Top + Y), 1});
    return Out;
}

Cells Sorted(Cells C) {
    std::sort(C.begin(), C.end(),
              [](const TCellRec& A, const TCellRec& B) { return A.x != B.x ? A.x < B.x : A.y < B.y; });
    return C;
}

const Lines GunPicture = {
    "........................O...........", "......................O.O...........",
    "............OO......OO............OO", "...........O...O....OO............OO",
    "OO........O.....O...OO..............", "OO........O...O.OO....O.O...........",
    "..........O.....O.......O...........", "...........O...O....................",
    "............OO......................",
};

// A glider gun as files in circulation carry it: comment lines before the header,
// body lines of 70 characters, a run count left at the end of a line, text after "!".
const Lines GunRle = {
    "#N Glider gun",
    "#O someone",
    "#C A gun of period 30.",
    "x = 36, y = 9, rule = B3/S23",
    "24bo11b$22bobo11b$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o14b$2o8b",
    "o3bob2o4bobo11b$10bo5bo7bo1",
    "1b$11bo3bo20b$12b2o22b! text after the end mark",
    "#C after the end",
    "",
    "plain text",
};
} // namespace

// --- Reader ---

using InOutRleRead = PatternFixture;

TEST_F(InOutRleRead, ReadsAPublishedGliderGun) {
    InOut->Lines = GunRle;
    EXPECT_TRUE(InOut->ReadRleLines());
    EXPECT_EQ(BufferCells(), Picture(GunPicture, -18, -4));
    EXPECT_EQ(InOut->Rule, "B3/S23");
    EXPECT_EQ(InOut->Description,
              (Lines{"Glider gun", "someone", "A gun of period 30.", "after the end", "", "plain text"}));
}

TEST_F(InOutRleRead, OpensTheGliderGunFromAFile) {
    ASSERT_TRUE(InOut->OpenLifeFile(WriteLines("gun.rle", GunRle), true, true, false));
    // x -18..17 and y -4..4 are centred on the origin already.
    EXPECT_EQ(LiveCells(), Sorted(Picture(GunPicture, -18, -4)));
    EXPECT_EQ(Board->GetRuleString(), "23/3");
    EXPECT_EQ(DescriptionLines.front(), "Glider gun");
}

TEST_F(InOutRleRead, HeaderFieldsGiveTheStartRuleAndSpeed) {
    struct TCase {
        std::string Header;
        TCellRec First; // the cell of the body "o"
        std::string Rule;
        int32_t Speed;
    };
    const TCase Cases[] = {
        {"x = 3, y = 3", {-1, -1, 1}, "old", -1},
        {"x = 4, y = 1", {-2, 0, 1}, "old", -1},
        {"x = -5, y = -3", {-2, -1, 1}, "old", -1},
        {"x = 0, y = 0", {0, 0, 1}, "old", -1},
        {"x=10,y=2,rule=B36/S23", {-5, -1, 1}, "B36/S23", -1},
        {"x = 3, y = 3, rule = B3/S23", {-1, -1, 1}, "B3/S23", -1},
        {"x = 3, y = 3, rules = 34/3", {-1, -1, 1}, "34/3", -1},
        // The rule runs to the next blank or "=", so a comma after it stays.
        {"x = 3, y = 3, rule = 23/3, fps = 20", {-1, -1, 1}, "23/3,", 20},
        // Another program's topology suffix is no part of the rule.
        {"x = 3, y = 3, rule = B3/S23:T100,100", {-1, -1, 1}, "B3/S23", -1},
        {"x = 5", {-2, 0, 1}, "old", -1},
    };
    for (const TCase& C : Cases) {
        InOut->Rule = "old";
        InOut->Speed = -1;
        InOut->Lines = {C.Header, "o!"};
        EXPECT_TRUE(InOut->ReadRleLines()) << C.Header;
        EXPECT_EQ(BufferCells(), Cells{C.First}) << C.Header;
        EXPECT_EQ(InOut->Rule, C.Rule) << C.Header;
        EXPECT_EQ(InOut->Speed, C.Speed) << C.Header;
        EmptyBuffer();
    }
}

TEST_F(InOutRleRead, BodyRunsRowEndsAndStates) {
    struct TCase {
        Lines Text;
        Cells Expected;
    };
    const TCase Cases[] = {
        // States from "x", "y" and "z"; every other letter is live.
        {{"x = 0, y = 0", "oxyzXYZA!"},
         {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {4, 0, 2}, {5, 0, 3}, {6, 0, 4}, {7, 0, 1}}},
        // "2$" goes down two rows, back to the header's start column.
        {{"x = 4, y = 3", "o2$2bo!"}, {{-2, -1, 1}, {0, 1, 1}}},
        // Empty cells in three spellings; other characters change nothing.
        {{"x = 0, y = 0", "bB.o2b o!"}, {{3, 0, 1}, {6, 0, 1}}},
        // A count at the end of a line repeats the first character of the next.
        {{"x = 0, y = 0", "o2", "o!"}, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}}},
        // Everything after "!" is description, never cells.
        {{"x = 0, y = 0", "o!o", "3o"}, {{0, 0, 1}}},
        // Without a header the body starts at 0, 0 and row ends return to column 0.
        {{"bo$2o!"}, {{1, 0, 1}, {0, 1, 1}, {1, 1, 1}}},
        // A capital X is no header: its letters are cells.
        {{"X = 1", "o!"}, {{0, 0, 2}, {1, 0, 1}}},
    };
    for (const TCase& C : Cases) {
        InOut->Lines = C.Text;
        EXPECT_TRUE(InOut->ReadRleLines()) << ::testing::PrintToString(C.Text);
        EXPECT_EQ(BufferCells(), C.Expected) << ::testing::PrintToString(C.Text);
        EmptyBuffer();
    }
}

TEST_F(InOutRleRead, AHeaderAloneGivesTrueWithoutCells) {
    InOut->Lines = {"x = 3, y = 3", "3b$!"};
    EXPECT_TRUE(InOut->ReadRleLines());
    EXPECT_EQ(InOut->CellCount, 0);
}

TEST_F(InOutRleRead, CommentLinesAreNeverCells) {
    // Before the header and between it and the end mark; the keyword is cut off.
    InOut->Lines = {"#C Once", "#", "x = 2, y = 1", "#C more text", "2o!", "#D after"};
    EXPECT_TRUE(InOut->ReadRleLines());
    EXPECT_EQ(BufferCells(), (Cells{{-1, 0, 1}, {0, 0, 1}}));
    EXPECT_EQ(InOut->Description, (Lines{"Once", "", "more text", "after"}));
}

TEST_F(InOutRleRead, WithoutAHeaderLinesOfHashesAreNeitherCellsNorDescription) {
    // What the fallback makes of a text that is not RLE at all: its "#" lines belong to
    // another format, whose reader has already taken what they say.
    InOut->Lines = {"#Ab", "#c", "2o"};
    EXPECT_TRUE(InOut->ReadRleLines());
    EXPECT_EQ(BufferCells(), (Cells{{0, 0, 1}, {1, 0, 1}}));
    EXPECT_TRUE(InOut->Description.empty());
}

TEST_F(InOutRleRead, NoHeaderAndNoCellGivesFalse) {
    InOut->Lines = {"3b$$!", "#C nothing here"};
    EXPECT_FALSE(InOut->ReadRleLines());
    EXPECT_EQ(InOut->CellCount, 0);
}

// --- Writer ---

using InOutRleWrite = PatternFixture;

TEST_F(InOutRleWrite, WritesExactTextForSmallPatterns) {
    struct TCase {
        const char* Name;
        std::vector<TPoint> Live;
        std::string Rule;
        Lines Description, Expected;
    };
    const TCase Cases[] = {
        {"glider", {{0, -1}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}, "23/3", {}, {"x = 3, y = 3", "bo$bbo$3o!"}},
        {"empty rows and a gap, other rule",
         {{0, 0}, {1, 0}, {5, 0}, {2, 3}},
         "34/3",
         {"kept as it is", "", " indented", "#c a keyword"},
         // A line that the reader would change goes behind a "#C ", which it cuts off.
         {"x = 6, y = 4, rule = 34/3", "oo3bo3$bbo!", "kept as it is", "", "#C  indented",
          "#C #c a keyword"}},
        {"single cell", {{7, 7}}, "23/3", {}, {"x = 1, y = 1", "o!"}},
        {"empty board", {}, "23/3", {}, {"x = 0, y = 0", "!"}},
    };
    for (const TCase& C : Cases) {
        Board->Clear(false);
        Board->SetRuleString(C.Rule);
        Place(C.Live, 5); // every state is written as "o"
        DescriptionLines = C.Description;
        InOut->WriteRleLines(Board->PatternRect(), true);
        EXPECT_EQ(InOut->Lines, C.Expected) << C.Name;
    }
}

TEST_F(InOutRleWrite, DropsEmptyCellsAtRowEndsAndRowsAtTheBottom) {
    Board->SetCell(0, 0, 1);
    Board->SetCell(2, 1, 1);
    InOut->WriteRleLines({0, 0, 9, 5}, true);
    EXPECT_EQ(InOut->Lines, (Lines{"x = 10, y = 6", "o$bbo!"}));
}

TEST_F(InOutRleWrite, LinesHoldSeventyCharactersAndTheEndMarkMayMakeSeventyOne) {
    // "oo" and then 34 times "bo": a body of exactly 70 characters.
    Board->SetCell(-100, 0, 1);
    for (int32_t X = -99; X <= -31; X += 2)
        Board->SetCell(X, 0, 1);
    InOut->WriteRleLines(Board->PatternRect(), true);
    const std::vector<std::string> Written = LinesOf(InOut->Lines);
    ASSERT_EQ(Written.size(), 2u);
    EXPECT_EQ(Written[1].size(), 71u);
    EXPECT_EQ(Written[1].substr(0, 4), "oobo");
    EXPECT_EQ(Written[1].substr(68), "bo!");
}

TEST_F(InOutRleWrite, RunsAreNeverSplitAcrossLines) {
    // Rows of runs of every length from 1 to 12, with gaps of growing width.
    for (int32_t Y = 0; Y < 20; ++Y) {
        int32_t X = -290;
        for (int32_t Run = 1; X + 2 * Run < 290; Run = Run % 12 + 1) {
            for (int32_t I = 0; I < Run; ++I)
                Board->SetCell(X + I, Y * 3 - 30, 1);
            X += Run + (Run + Y) % 7 + 1;
        }
    }
    const TRect R = Board->PatternRect();
    InOut->WriteRleLines(R, true);
    const std::vector<std::string> Written = LinesOf(InOut->Lines);
    ASSERT_GT(Written.size(), 10u);
    for (std::size_t I = 1; I < Written.size(); ++I) {
        const std::string& L = Written[I];
        EXPECT_LE(L.size(), I + 1 < Written.size() ? 70u : 71u) << I;
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(L.back()))) << L;
    }
    // Read back, the header lays the pattern around the origin.
    const int32_t DX = -R.Left - (R.Right - R.Left + 1) / 2, DY = -R.Top - (R.Bottom - R.Top + 1) / 2;
    Cells Expected;
    for (const TCellRec& C : LiveCells())
        Expected.push_back({static_cast<int16_t>(C.x + DX), static_cast<int16_t>(C.y + DY), 1});
    EXPECT_TRUE(InOut->ReadRleLines());
    EXPECT_EQ(Sorted(BufferCells()), Expected);
}
