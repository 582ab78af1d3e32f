/*
 * Keeps the rule catalogue: a table of pointers per game over one block of entries that the TLife
 * object owns. Adding fills the first free entry and raises the count; deleting rotates pointers
 * and lowers it, so texts are never moved between entries. The table and counts are shared
 * globals, which is why construction and destruction track who owns them.
 */
#include "u_Life.h"

#include "u_MainServices.h"
#include "u_TextFile.h"

#include <algorithm>

TLife* Life = nullptr;
TFamousRule* FamousRules[GameCount + 1][MaxRulesPerGame] = {};
int32_t FamousRuleCount[GameCount + 1] = {};

namespace {
// The TLife whose entries the table points at. A later TLife takes the table over, and the earlier
// one's destructor must then leave it alone.
const TLife* CatalogueOwner = nullptr;

bool IsGame(TGameType Game) {
    return Game >= 1 && Game <= GameCount;
}
} // namespace

void TFamousRule::SetData(const std::string& Name, const std::string& Rule, const std::string& Kind,
                          const std::string& Info, bool IsUser) {
    this->Name = Trim(Name);
    this->Rule = Trim(Rule);
    this->Kind = Trim(Kind);
    this->Info = Trim(Info);
    this->IsUser = IsUser;
}

TLife::TLife() : Entries(std::make_unique<TFamousRule[]>(GameCount * MaxRulesPerGame)) {
    // Every entry is made here, once, so that adding a rule never allocates.
    for (int32_t Game = 1; Game <= GameCount; ++Game) {
        // Each game owns a run of 51 entries: game 2, place 3 gets entry (2 - 1) * 51 + 3 = 54.
        for (int32_t Place = 0; Place < MaxRulesPerGame; ++Place)
            FamousRules[Game][Place] = &Entries[(Game - 1) * MaxRulesPerGame + Place];
        FamousRuleCount[Game] = 0;
    }
    CatalogueOwner = this;
    // Comes last because AddRule writes through the pointers and counts set above.
    AddBuiltInRules();
}

TLife::~TLife() {
    if (CatalogueOwner != this) return;
    for (int32_t Game = 1; Game <= GameCount; ++Game) {
        std::fill(std::begin(FamousRules[Game]), std::end(FamousRules[Game]), nullptr);
        FamousRuleCount[Game] = 0;
    }
    CatalogueOwner = nullptr;
}

void TLife::AddRule(TGameType Game, const std::string& Name, const std::string& Rule, const std::string& Kind,
                    const std::string& Info, bool IsUser) {
    // A rule for an unknown game or a full one is dropped without a report, so callers that must
    // know check the count first.
    if (!IsGame(Game) || FamousRuleCount[Game] >= MaxRulesPerGame) return;
    FamousRules[Game][FamousRuleCount[Game]]->SetData(Name, Rule, Kind, Info, IsUser);
    ++FamousRuleCount[Game];
}

void TLife::DeleteRule(TGameType Game, int32_t Index) {
    if (!IsGame(Game) || Index < 0 || Index >= FamousRuleCount[Game]) return;
    // The removed entry becomes the free one at the old last place, so no entry is
    // ever held by two places.
    TFamousRule** Row = FamousRules[Game];
    // With four rules a b c d and Index 1 the row becomes a c d b and the count 3. The entry of b
    // keeps its old texts until AddRule reuses it.
    std::rotate(Row + Index, Row + Index + 1, Row + FamousRuleCount[Game]);
    --FamousRuleCount[Game];
}

void TLife::SetGameType(TGameType Game) {
    GameType = Game;
    MainForm().ShowGameInfo();
}

std::string TLife::GameName(TGameType Game) {
    switch (Game) {
    case gtLife:
        return "Life";
    case gtGenerations:
        return "Generations";
    case gtWeightedLife:
        return "Weighted Life";
    case gtVoteForLife:
        return "Vote for Life";
    default:
        return "???";
    }
}
