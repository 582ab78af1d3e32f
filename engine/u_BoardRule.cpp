#include "u_Board.h"

#include "uKVStrings.h"
#include "u_Life.h"
#include "u_Undo.h"

#include <string>

namespace {
// The values of the characters Lowest..9 that occur in Part.
uint16_t DigitSet(const std::string& Part, char Lowest) {
    uint16_t Set = 0;
    for (char C : Part)
        if (C >= Lowest && C <= '9') Set |= static_cast<uint16_t>(1u << (C - '0'));
    return Set;
}

std::string SetDigits(uint16_t Set, int32_t Lowest) {
    std::string Text;
    for (int32_t N = Lowest; N <= 9; ++N)
        if (Set & (1u << N)) Text += static_cast<char>('0' + N);
    return Text;
}

// The constructor compiles the first rule before the board is the global one, and
// there is nothing to keep yet.
void RequestRuleSnapshot() {
    if (Board && Undo) Undo->Snapshot(ueRULE);
}

void CompileDigitRule(TBoard& B, const std::string& Rule, TGameType Game) {
    std::string Survive, Birth, Count;
    Life->SplitRule(Rule, Survive, Birth, Count);
    if (Survive.empty() && Birth.empty() && Count.empty()) return;
    RequestRuleSnapshot();
    B.SurviveSet = DigitSet(Survive, '0');
    B.BirthSet = DigitSet(Birth, '1'); // nothing is born with no live neighbour
    if (!Count.empty()) B.SetMaxColors(StrToIntDef0(Count));
    // A cell has only eight neighbours; only the vote counts the nine cells of the box.
    if (Game != gtVoteForLife) {
        B.SurviveSet &= ~(1u << 9);
        B.BirthSet &= ~(1u << 9);
    }
    B.RuleText = SetDigits(B.SurviveSet, 0) + "/" + SetDigits(B.BirthSet, 1);
}

// Sets Sums from every Key entry of Rule and appends the accepted ones, as written,
// to Text. An entry with no value ends the search.
void ReadSums(const std::string& Rule, const std::string& Key, TSumTable& Sums, std::string& Text) {
    Sums.ClearAll();
    int32_t Pos = 1;
    for (std::string Token = FindKeyToken(Rule, Key, ",", Pos); Token.size() > Key.size();
         Token = FindKeyToken(Rule, Key, ",", ++Pos)) {
        const std::string Value = Token.substr(Key.size(), 10);
        const int32_t Sum = StrToIntDef0(Value);
        if (Sum < TSumTable::Lowest || Sum > TSumTable::Highest) continue;
        Sums.Set(Sum, true);
        Text += "," + Key + Value;
    }
}

void CompileWeightedRule(TBoard& B, const std::string& Rule) {
    RequestRuleSnapshot();
    auto& W = B.Weights;
    int32_t History = 0;
    Life->ParseWeights(Rule, W[wNW], W[wNN], W[wNE], W[wWW], W[wME], W[wEE], W[wSW], W[wSS], W[wSE], History);
    B.WeightedHistory = History > 1;
    if (B.WeightedHistory) B.SetMaxColors(History);
    B.WeightedRuleText = Life->FormatWeights(W[wNW], W[wNN], W[wNE], W[wWW], W[wME], W[wEE], W[wSW], W[wSS],
                                             W[wSE], B.MaxColors, B.WeightedHistory);
    ReadSums(Rule, "RS", B.SurviveSums, B.WeightedRuleText);
    ReadSums(Rule, "RB", B.BirthSums, B.WeightedRuleText);
}
} // namespace

void TBoard::SetRuleString(const std::string& Rule) {
    // Without the games there is no game to compile under; the rule stays as it is.
    if (!Life) return;
    if (Life->GameType == gtWeightedLife)
        CompileWeightedRule(*this, Rule);
    else
        CompileDigitRule(*this, Rule, Life->GameType);
}

std::string TBoard::GetRuleString() const {
    switch (Life ? Life->GameType : gtLife) {
    case gtGenerations:
        return RuleText + "/" + std::to_string(MaxColors);
    case gtWeightedLife:
        return WeightedRuleText;
    case gtVoteForLife: {
        // Leading slashes are skipped, so a rule with only birth numbers prints those.
        int32_t Pos = 1;
        return NextToken(RuleText, Pos, "/");
    }
    default:
        return RuleText;
    }
}
