/*
 * Feeds rule texts to the board under a chosen game and checks what comes out: the text printed
 * back, the digit sets or sum tables, and the number of states. Most tests go through Compile,
 * which leaves the game selected, so later lines in a test can print or inspect the board under
 * it. Digit rules and weighted rules live side by side on the board, and the game type decides
 * which of them is compiled and printed. The last tests call the splitting and formatting helpers
 * on Life directly.
 */
#include "EngineFixture.h"

#include <string>
#include <vector>

namespace {
class BoardRule : public EngineFixture {
  protected:
    // Compiles Rule under Game and returns the rule as printed under that game.
    std::string Compile(TGameType Game, const std::string& Rule) {
        // The game has to be set before the text, because it decides how the text is read and
        // printed: "23/39" prints as "23/3" in life but as "23" in the vote.
        Life->GameType = Game;
        Board->SetRuleString(Rule);
        return Board->GetRuleString();
    }

    // Walks the table upwards, so expected vectors must be in ascending order whatever the order
    // in the rule text.
    std::vector<int32_t> Sums(const TSumTable& Table) const {
        std::vector<int32_t> Out;
        for (int32_t S = TSumTable::Lowest; S <= TSumTable::Highest; ++S)
            if (Table.Contains(S)) Out.push_back(S);
        return Out;
    }
};

// Bit N stands for the count N, so {2, 3} gives 4 + 8 = 12. Numbers must stay within 0 to 15 to
// fit the set.
constexpr uint16_t Bits(std::initializer_list<int> Numbers) {
    uint16_t Set = 0;
    for (int N : Numbers)
        Set |= static_cast<uint16_t>(1u << N);
    return Set;
}

// These are the weights printed for keys that a text leaves out. The HI entry is not part of it,
// so each expectation adds its own.
const std::string DefaultWeights = "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1";
} // namespace

TEST_F(BoardRule, TheConstructorCompilesTheDefaultRule) {
    EXPECT_EQ(Board->RuleText, "23/3");
    EXPECT_EQ(Board->SurviveSet, Bits({2, 3}));
    EXPECT_EQ(Board->BirthSet, Bits({3}));
    EXPECT_EQ(Board->WeightedRuleText, "");
}

// Digits come out sorted and without duplicates, and characters that do not count are dropped. A 0
// is kept for survival but not for birth: "023/3" stays, while "23/03" becomes "23/3".
TEST_F(BoardRule, LifeTextsPrintInCanonicalForm) {
    struct TCase {
        std::string Rule, Printed;
    };
    const TCase Cases[] = {
        {"B3/S23", "23/3"},
        {"b3/s23", "23/3"},
        {"S23/B3", "23/3"},
        {"32/3", "23/3"},
        {"2233/3", "23/3"},
        {"32/33", "23/3"},
        {"B3/S32", "23/3"},
        {" 2 3 / 3 ", "23/3"},
        {"3/23", "3/23"},
        {"23", "23/"},
        {"/3", "/3"},
        {"23/39", "23/3"},
        {"23/03", "23/3"},
        {"023/3", "023/3"},
        {"abc", "/"},
        {"9/9", "/"},
        {"B36/S23", "23/36"},
        {"3/B2", "3/2"},
        {"012345678/12345678", "012345678/12345678"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Compile(gtLife, C.Rule), C.Printed) << C.Rule;
}

TEST_F(BoardRule, CompiledSetsFollowTheText) {
    Compile(gtLife, "023/3");
    EXPECT_EQ(Board->SurviveSet, Bits({0, 2, 3}));
    // A text without usable digits still replaces the rule, so the sets of "023/3" must be gone
    // afterwards.
    Compile(gtLife, "abc");
    EXPECT_EQ(Board->SurviveSet, 0);
    EXPECT_EQ(Board->BirthSet, 0);
    // The vote keeps 9 in both sets.
    Compile(gtVoteForLife, "0123456789/39");
    EXPECT_EQ(Board->SurviveSet, Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Board->BirthSet, Bits({3, 9}));
    EXPECT_EQ(Board->RuleText, "0123456789/39");
}

// Slashes alone count as no rule and keep the previous one, unlike "abc" above, which clears both
// sets.
TEST_F(BoardRule, AnEmptyDigitRuleChangesNothing) {
    Compile(gtGenerations, "345/2/4");
    for (const std::string Rule : {"", "/", "//"}) {
        EXPECT_EQ(Compile(gtGenerations, Rule), "345/2/4") << '"' << Rule << '"';
        EXPECT_EQ(Board->SurviveSet, Bits({3, 4, 5}));
    }
}

// The part is read as one whole number and limited to 1 to 8. Text that is no number gives 1, and
// so does "3/4", since everything after the second slash belongs to this part. "$6" is read as
// hexadecimal.
TEST_F(BoardRule, TheThirdPartSetsTheNumberOfStates) {
    struct TCase {
        std::string Rule;
        int32_t States;
    };
    const TCase Cases[] = {
        {"23/3/4", 4}, {"/2/0", 1},  {"/2/x", 1},   {"/2/3 ", 1}, {"/2/12", 8},
        {"/2/-5", 1},  {"/2/$6", 6}, {"/2/3/4", 1}, {"/2/ 5", 5},
    };
    for (const TCase& C : Cases) {
        // Starting from 3, which no case expects, shows that each compile really wrote the count.
        Board->SetMaxColors(3);
        Compile(gtLife, C.Rule);
        EXPECT_EQ(Board->MaxColors, C.States) << '"' << C.Rule << '"';
    }
    Board->SetMaxColors(3);
    Compile(gtLife, "23/3/");
    EXPECT_EQ(Board->MaxColors, 3); // an empty third part keeps the count
    EXPECT_EQ(Compile(gtGenerations, "/2/0"), "/2/1");
    EXPECT_EQ(Compile(gtGenerations, "/2/12"), "/2/8");
}

TEST_F(BoardRule, GenerationsAndVoteTextsPrintBack) {
    struct TCase {
        TGameType Game;
        std::string Rule, Printed;
    };
    const TCase Cases[] = {
        {gtGenerations, "05678/24567/5", "05678/24567/5"},
        {gtGenerations, "/2/2", "/2/2"},
        {gtGenerations, "345/2/3", "345/2/3"},
        {gtGenerations, "B2/S345/3", "345/2/3"},
        {gtVoteForLife, "46789", "46789"},
        {gtVoteForLife, "98764", "46789"},
        {gtVoteForLife, "/3", "3"},
        {gtVoteForLife, "x/y", ""},
        {gtVoteForLife, "23/39", "23"},
    };
    // The vote prints a single group of digits: the second part is dropped when the first has
    // digits, as in "23/39", and stands alone otherwise, as in "/3".
    for (const TCase& C : Cases)
        EXPECT_EQ(Compile(C.Game, C.Rule), C.Printed) << C.Rule;
    // This relies on "23/39" being the last case of the loop. The stored text keeps both parts
    // although only "23" is printed.
    EXPECT_EQ(Board->RuleText, "23/39");
    Compile(gtVoteForLife, "/3");
    // The vote prints "3" for this text, yet the survive set stays empty, so text and set are
    // checked separately.
    EXPECT_EQ(Board->SurviveSet, 0);
}

// Only the game type changes inside the loop, nothing is compiled again. The 5 in "23/3/5"
// therefore comes from the board's state count, the weighted form is empty because no weighted
// rule was compiled yet, and the unknown game 7 prints like life.
TEST_F(BoardRule, ChangingTheGamePrintsTheSameRuleInTheNewForm) {
    Compile(gtLife, "23/3");
    Board->SetMaxColors(5);
    struct TCase {
        TGameType Game;
        std::string Printed;
    };
    const TCase Cases[] = {
        {gtVoteForLife, "23"}, {gtGenerations, "23/3/5"}, {gtWeightedLife, ""}, {gtLife, "23/3"}, {7, "23/3"},
    };
    for (const TCase& C : Cases) {
        Life->GameType = C.Game;
        EXPECT_EQ(Board->GetRuleString(), C.Printed) << int(C.Game);
    }
    // A weighted compile leaves the digit rule alone, and the other way round.
    const std::string Weighted = Compile(gtWeightedLife, DefaultWeights + ",HI0,RS2,RB3");
    EXPECT_EQ(Compile(gtLife, "34/34"), "34/34");
    Life->GameType = gtWeightedLife;
    EXPECT_EQ(Board->GetRuleString(), Weighted);
    // The sum table has to survive the digit compile too, not just the printed text.
    EXPECT_EQ(Sums(Board->SurviveSums), std::vector<int32_t>{2});
}

// Output order is fixed: nine weights, HI, all RS entries, then all RB entries. Within RS and RB
// the order of the text is kept, so "RB3,RS3,RS2" ends in "RS3,RS2,RB3". Sums outside -2048 to
// 2048 are dropped.
TEST_F(BoardRule, WeightedTextsPrintInCanonicalForm) {
    struct TCase {
        std::string Rule, Printed;
    };
    const TCase Cases[] = {
        {DefaultWeights + ",HI0,RS2,RS3,RB3", DefaultWeights + ",HI0,RS2,RS3,RB3"},
        {"NW1,NN2,NE1,WW2,ME3,EE2,SW1,SS2,SE1,HI3,RS3,RS5,RS6,RB4,RB5,RB6",
         "NW1,NN2,NE1,WW2,ME3,EE2,SW1,SS2,SE1,HI3,RS3,RS5,RS6,RB4,RB5,RB6"},
        {"RB3,RS3,NW-2,SS7,RS2", "NW-2,NN1,NE1,WW1,ME0,EE1,SW1,SS7,SE1,HI0,RS3,RS2,RB3"},
        {"", DefaultWeights + ",HI0"},
        {"NW,NNx,NE+4,NW9", "NW1,NN0,NE4,WW1,ME0,EE1,SW1,SS1,SE1,HI0"}, // the first of a key counts
        {"RS5000,RS-2048,RS2048,RS-2049,RB2049", DefaultWeights + ",HI0,RS-2048,RS2048"},
        {"RS3,RS3,RSx,RS+4", DefaultWeights + ",HI0,RS3,RS3,RSx,RS+4"}, // values as written
        {"RS00000000003", DefaultWeights + ",HI0,RS0000000000"},        // ten characters at most
        {"RS,RS3,RB4", DefaultWeights + ",HI0,RB4"},                    // an empty entry ends the search
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Compile(gtWeightedLife, C.Rule), C.Printed) << C.Rule;
}

TEST_F(BoardRule, WeightedRuleFillsTheWeightsAndTables) {
    Compile(gtWeightedLife, "NW-2,ME5,RS-2048,RS2048,RS5000,RS3,RB3,RB-1");
    // The weights run row by row from NW to SE, with the cell's own weight ME at index 4.
    EXPECT_EQ(Board->Weights, (std::array<int32_t, 9>{-2, 1, 1, 1, 5, 1, 1, 1, 1}));
    EXPECT_EQ(Sums(Board->SurviveSums), (std::vector<int32_t>{-2048, 3, 2048}));
    EXPECT_EQ(Sums(Board->BirthSums), (std::vector<int32_t>{-1, 3}));

    // The empty RS entry ends the search, so the RS3 behind it never reaches the table.
    Compile(gtWeightedLife, "RS,RS3");
    EXPECT_TRUE(Sums(Board->SurviveSums).empty());
    // The value x reads as 0, so the sum 0 is listed although the text prints back as "RSx".
    Compile(gtWeightedLife, "RSx");
    EXPECT_EQ(Sums(Board->SurviveSums), std::vector<int32_t>{0});
    // An empty text: nothing survives and nothing is born.
    Compile(gtWeightedLife, "");
    EXPECT_TRUE(Sums(Board->SurviveSums).empty());
    EXPECT_TRUE(Sums(Board->BirthSums).empty());
    EXPECT_EQ(Board->Weights, (std::array<int32_t, 9>{1, 1, 1, 1, 0, 1, 1, 1, 1}));
}

TEST_F(BoardRule, WeightedHistoryTakesTwoToEightStates) {
    struct TCase {
        std::string HI;
        bool History;
        int32_t States;
        std::string Printed;
    };
    const TCase Cases[] = {
        {"HI2", true, 2, "HI2"},  {"HI8", true, 8, "HI8"},   {"HI1", false, 5, "HI0"},
        {"HI9", false, 5, "HI0"}, {"HI-3", false, 5, "HI0"}, {"HI0", false, 5, "HI0"},
        {"HI", false, 5, "HI0"},
    };
    for (const TCase& C : Cases) {
        Board->SetMaxColors(5);
        // The flag starts as the opposite of the expected value, so a compile that left it alone
        // would fail. The 5 set above must remain whenever history is off.
        Board->WeightedHistory = !C.History;
        EXPECT_EQ(Compile(gtWeightedLife, C.HI), DefaultWeights + "," + C.Printed) << C.HI;
        EXPECT_EQ(Board->WeightedHistory, C.History) << C.HI;
        EXPECT_EQ(Board->MaxColors, C.States) << C.HI;
    }
}

// The letters stay on the parts, and either case triggers the swap. A lone "B3" has nothing to
// swap with and remains in the first part.
TEST_F(BoardRule, SplitRuleSwapsForLetterNotation) {
    struct TCase {
        std::string Rule, S, B, C;
    };
    const TCase Cases[] = {
        {"23/3", "23", "3", ""},
        {"B3/S23", "S23", "B3", ""},
        {"S23/B3", "S23", "B3", ""},
        {"b3/s23/4", "s23", "b3", "4"},
        {"23/3/4/5", "23", "3", "4/5"},
        {"23", "23", "", ""},
        {"/", "", "", ""},
        {"B3", "B3", "", ""},
    };
    for (const TCase& C : Cases) {
        std::string S, B, Count;
        Life->SplitRule(C.Rule, S, B, Count);
        EXPECT_EQ(S, C.S) << C.Rule;
        EXPECT_EQ(B, C.B) << C.Rule;
        EXPECT_EQ(Count, C.C) << C.Rule;
    }
}

// The count 4 is passed both times, but without history it prints as HI0.
TEST_F(BoardRule, FormatWeightsPrintsTheCountOnlyWithHistory) {
    EXPECT_EQ(Life->FormatWeights(1, 2, 3, 4, 5, 6, 7, 8, -9, 4, true),
              "NW1,NN2,NE3,WW4,ME5,EE6,SW7,SS8,SE-9,HI4");
    EXPECT_EQ(Life->FormatWeights(1, 2, 3, 4, 5, 6, 7, 8, -9, 4, false),
              "NW1,NN2,NE3,WW4,ME5,EE6,SW7,SS8,SE-9,HI0");
}
