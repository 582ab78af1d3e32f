// A thousand generations of soups on the largest board, torus and plane, against bgolly (the
// Debian package golly; CI installs it). Our soup file is opened as the program opens a file;
// bgolly's result is read back with our RLE reader. Both lay a 1500 x 1500 pattern on the same
// cells, and bgolly writes no position, so the results are compared from their top-left cells.
// Every path of vector instructions the processor runs is checked.
#include "PatternFixture.h"
#include "u_BoardStepPath.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

struct TCrossCase {
    std::string Name;
    TGameType Game;
    std::string Rule;      // ours
    std::string GollyRule; // Generations counts the dead state among its states
    std::string Algorithm;
    int32_t Percent;
    bool Torus;
};

void PrintTo(const TCrossCase& C, std::ostream* Out) {
    *Out << C.Name;
}

constexpr int32_t Side = 1500;
constexpr int32_t SoupSide = 200; // in the top-left corner, against the edges or across them

bool HaveGolly() {
    return std::system("command -v bgolly > /dev/null 2>&1") == 0;
}

std::string Runs(const std::string& Row) {
    std::string Out;
    for (size_t I = 0; I < Row.size();) {
        size_t J = I;
        while (J < Row.size() && Row[J] == Row[I])
            ++J;
        if (J - I > 1) Out += std::to_string(J - I);
        Out += Row[I];
        I = J;
    }
    return Out;
}

// The soup as RLE over the whole board: its own rows in the corner, one live cell in the
// opposite corner so that the pattern spans the board and lies where bgolly lays it.
std::vector<std::string> SoupLines(const TCrossCase& C) {
    std::mt19937 Random(20240601);
    std::vector<std::string> Lines{"x = " + std::to_string(Side) + ", y = " + std::to_string(Side) +
                                   ", rule = " + C.GollyRule + ":" + (C.Torus ? "T" : "P") +
                                   std::to_string(Side) + "," + std::to_string(Side)};
    for (int32_t Y = 0; Y < SoupSide; ++Y) {
        std::string Row;
        for (int32_t X = 0; X < SoupSide; ++X)
            Row += static_cast<int32_t>(Random() % 100) < C.Percent ? 'o' : 'b';
        Lines.push_back(Runs(Row) + "$");
    }
    Lines.push_back(std::to_string(Side - SoupSide - 1) + "$" + std::to_string(Side - 1) + "bo!");
    return Lines;
}

std::vector<TCellRec> FromTopLeft(std::vector<TCellRec> Cells) {
    int16_t Left = INT16_MAX, Top = INT16_MAX;
    for (const TCellRec& R : Cells) {
        Left = std::min(Left, R.x);
        Top = std::min(Top, R.y);
    }
    for (TCellRec& R : Cells) {
        R.x = static_cast<int16_t>(R.x - Left);
        R.y = static_cast<int16_t>(R.y - Top);
    }
    std::sort(Cells.begin(), Cells.end(),
              [](const TCellRec& A, const TCellRec& B) { return std::tie(A.x, A.y) < std::tie(B.x, B.y); });
    return Cells;
}

class GollyCrossCheck : public PatternFixture, public ::testing::WithParamInterface<TCrossCase> {
  protected:
    void TearDown() override {
        StepPath::Choose(StepPath::Widest());
        PatternFixture::TearDown();
    }
};

TEST_P(GollyCrossCheck, AThousandGenerationsAgreeCellForCell) {
    if (!HaveGolly()) GTEST_SKIP() << "bgolly is not installed (Debian package golly)";
    const TCrossCase& C = GetParam();
    const std::string Soup = WriteLines("soup.rle", SoupLines(C));
    const std::string Out = (Dir / "golly.rle").string();
    const std::string Command =
        "bgolly -a " + C.Algorithm + " -m 1000 -q -q -o '" + Out + "' '" + Soup + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(Command.c_str()), 0) << Command;

    // Its other states are letters from A; ours are o, x and y for 1, 2 and 3.
    ASSERT_TRUE(InOut->ReadFileLines(Out, false));
    std::vector<std::string> Theirs = LinesOf(InOut->Lines);
    for (size_t I = 1; I < Theirs.size(); ++I)
        for (char& Ch : Theirs[I])
            Ch = Ch == 'B' ? 'x' : Ch == 'C' ? 'y' : Ch;
    InOut->Lines = Theirs;
    EmptyBuffer();
    InOut->ReadRleLines();
    const std::vector<TCellRec> TheirCells = FromTopLeft(BufferCells());

    for (uint8_t P = 0; P <= static_cast<uint8_t>(StepPath::Widest()); ++P) {
        const TStepPath Path = static_cast<TStepPath>(P);
        SCOPED_TRACE(StepPath::Name(Path));
        StepPath::Choose(Path);
        Board->SetSize(Side);
        ASSERT_TRUE(InOut->OpenLifeFile(Soup, true, false, false));
        Life->GameType = C.Game;
        Board->SetRuleString(C.Rule);
        Board->Wrap = C.Torus;
        ASSERT_GT(Board->Population, SoupSide * SoupSide * C.Percent / 200);
        for (int32_t G = 0; G < 1000; ++G)
            Board->Step(false);
        std::vector<TCellRec> Ours = LiveCells();
        // bgolly writes two states as dead and alive.
        if (C.Game != gtGenerations)
            for (TCellRec& R : Ours)
                R.State = 1;
        ASSERT_EQ(Ours.size(), TheirCells.size());
        EXPECT_EQ(FromTopLeft(Ours), TheirCells);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Workloads, GollyCrossCheck,
    ::testing::Values(
        TCrossCase{"LifeTorus", gtLife, "23/3", "B3/S23", "QuickLife", 50, true},
        TCrossCase{"LifePlane", gtLife, "23/3", "B3/S23", "QuickLife", 50, false},
        TCrossCase{"GenerationsTorus", gtGenerations, "345/2/3", "345/2/4", "Generations", 30, true},
        TCrossCase{"GenerationsPlane", gtGenerations, "345/2/3", "345/2/4", "Generations", 30, false},
        TCrossCase{"VoteTorus", gtVoteForLife, "46789", "B4678/S35678", "QuickLife", 50, true},
        TCrossCase{"VotePlane", gtVoteForLife, "46789", "B4678/S35678", "QuickLife", 50, false}),
    [](const auto& Info) { return Info.param.Name; });

} // namespace
