/*
 * Checks the rule catalogue in memory: the built-in rules it starts with, and how AddRule and
 * DeleteRule change it, without rule files. FamousRules has 51 places for each of the games 1 to
 * 4, and FamousRuleCount tells how many from the front are in use. Free places hold entries too,
 * so adding and deleting must keep all entries distinct, which ExpectDistinctEntries checks after
 * the changes. The last tests cover the game names and the switch of the current game.
 */
#include "EngineFixture.h"

#include <set>

namespace {
struct TRuleRow {
    TGameType Game;
    const char* Name;
    const char* Rule;
    const char* Kind;
};

// Only the order within a game matters, since the test keeps a separate counter for each. A
// built-in rule that is added, moved or renamed in the engine needs the same change here and in
// the counts the tests expect.
const TRuleRow BuiltIn[] = {
    {1, "2", "/2", "Exploding"},
    {1, "Serviettes", "/234", "Exploding"},
    {1, "Gnarl", "1/1", "Exploding"},
    {1, "Maze", "12345/3", "Exploding"},
    {1, "2x2", "125/36", "Chaotic"},
    {1, "Replicator", "1357/1357", "Exploding"},
    {1, "Amoeba", "1358/357", "Chaotic"},
    {1, "Conway's Life (default)", "23/3", "Chaotic"},
    {1, "HighLife", "23/36", "Chaotic"},
    {1, "Stains", "235678/3678", "Stable"},
    {1, "Coagulations", "235678/378", "Exploding"},
    {1, "Pseudo life", "238/357", "Chaotic"},
    {1, "Move", "245/368", "Stable"},
    {1, "34 Life", "34/34", "Exploding"},
    {1, "Day & Night / Oscillators", "34678/3678", "Stable"},
    {1, "Assimilation", "4567/345", "Stable"},
    {1, "Coral", "45678/3", "Exploding"},
    {1, "Long life", "5/345", "Stable"},
    {1, "Diamoeba", "5678/35678", "Chaotic"},
    {2, "Brian's Brain", "/2/2", "Chaotic"},
    {2, "Chenille", "05678/24567/5", "Exploding"},
    {2, "Frogs", "12/34/2", "Chaotic"},
    {2, "Faders", "2/2/8", "Exploding"},
    {2, "RainZha", "2/23/7", "Exploding"},
    {2, "Spirals", "2/234/4", "Exploding"},
    {2, "BelZhab", "23/23/7", "Exploding"},
    {2, "Cooties", "23/2/7", "Exploding"},
    {2, "Swirl", "23/34/7", "Chaotic"},
    {2, "Star Wars", "345/2/3", "Exploding"},
    {2, "Prairie on fire", "345/34/5", "Exploding"},
    {2, "Worms", "3467/25/5", "Exploding"},
    {2, "Stable", "6/23456/2", "Exploding"},
    {3, "HGlass",
     "NW0,NN2,NE0,WW8,ME1,EE16,SW0,SS4,SE0,HI0,RS1,RS2,RS3,RS11,RS21,RS25,RS29,RS30,RS31,RB1,RB2,RB3,RB11,"
     "RB21,"
     "RB25,RB29,RB30,RB31",
     "Stable"},
    {3, "Parity", "NW0,NN1,NE0,WW1,ME1,EE1,SW0,SS1,SE0,HI0,RS1,RS3,RS5,RB1,RB3,RB5", "Exploding"},
    {3, "Midges", "NW1,NN2,NE1,WW2,ME3,EE2,SW1,SS2,SE1,HI3,RS3,RS5,RS6,RB4,RB5,RB6", "Stable"},
    {3, "Career", "NW1,NN2,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RS3,RB3", "Chaotic"},
    {3, "Pictures", "NW0,NN1,NE0,WW1,ME0,EE1,SW0,SS1,SE0,HI0,RS1,RS2,RS3,RB2,RB3,RB4", "Stable"},
    {3, "PicturesH", "NW0,NN1,NE0,WW1,ME0,EE1,SW0,SS1,SE0,HI8,RS1,RS2,RS3,RB2,RB3,RB4", "Stable"},
    {3, "Tov's rule", "NW3,NN2,NE3,WW2,ME0,EE2,SW3,SS2,SE3,HI0,RS3,RS5,RS8,RB4,RB6,RB8", "Chaotic"},
    {4, "Fredkin", "13579", "Exploding"},
    {4, "Feux", "1358", "Exploding"},
    {4, "Vote 4/5", "46789", "Collapsing"},
    {4, "Vote", "56789", "Stable"},
};

// The texts of a game's rules in catalogue order.
std::vector<std::string> Names(TGameType Game) {
    std::vector<std::string> Out;
    for (int32_t I = 0; I < FamousRuleCount[Game]; ++I)
        Out.push_back(FamousRules[Game][I]->Name);
    return Out;
}

// No two places of the whole table share an entry.
void ExpectDistinctEntries() {
    // Looks at the free places as well as the used ones. An entry found twice would mean that
    // writing one rule also changes another.
    std::set<const TFamousRule*> Seen;
    for (TGameType Game = 1; Game <= GameCount; ++Game)
        for (TFamousRule* Entry : FamousRules[Game]) {
            ASSERT_NE(Entry, nullptr);
            EXPECT_TRUE(Seen.insert(Entry).second);
        }
    // 4 games with 51 places each make 204.
    EXPECT_EQ(Seen.size(), 204u);
}
} // namespace

class Catalogue : public EngineFixture {
  protected:
    // Fills the game up to Count rules with numbered user rules.
    void FillTo(TGameType Game, int32_t Count) {
        // Count may be at most 51: a full game ignores AddRule, so with a larger number this loop
        // would never end. A game that already has enough rules is left alone. The names carry the
        // index, so in Life the first one is "U19".
        while (FamousRuleCount[Game] < Count)
            Life->AddRule(Game, "U" + std::to_string(FamousRuleCount[Game]), "1/1", "Stable", "", true);
    }
};

TEST_F(Catalogue, StartsWithTheBuiltInRulesInOrder) {
    // The next expected index for each game; element 0 stays unused, as games count from 1.
    int32_t Place[GameCount + 1] = {};
    for (const TRuleRow& Row : BuiltIn) {
        SCOPED_TRACE(Row.Name);
        // Stops the test before an index past the used places is read, should the catalogue be
        // shorter than the table.
        ASSERT_LT(Place[Row.Game], FamousRuleCount[Row.Game]);
        const TFamousRule& R = *FamousRules[Row.Game][Place[Row.Game]++];
        EXPECT_EQ(R.Name, Row.Name);
        EXPECT_EQ(R.Rule, Row.Rule);
        EXPECT_EQ(R.Kind, Row.Kind);
        EXPECT_FALSE(R.IsUser);
    }
    // The loop alone would miss extra rules at the end of a game; the counts catch them.
    EXPECT_EQ(FamousRuleCount[1], 19);
    EXPECT_EQ(FamousRuleCount[2], 13);
    EXPECT_EQ(FamousRuleCount[3], 7);
    EXPECT_EQ(FamousRuleCount[4], 4);
    EXPECT_EQ(FamousRuleCount[0], 0);
    EXPECT_EQ(FamousRules[1][7]->Rule, "23/3");
    EXPECT_EQ(Life->GameType, gtLife);
    EXPECT_FALSE(Life->AutoFit);
    ExpectDistinctEntries();
}

TEST_F(Catalogue, DescriptionsKeepTheirInnerLineBreaksOnly) {
    EXPECT_EQ(FamousRules[1][5]->Info, "In this remarkable universe every pattern is a replicator.");
    EXPECT_EQ(FamousRules[2][1]->Info, "");
    for (TGameType Game = 1; Game <= GameCount; ++Game)
        for (int32_t I = 0; I < FamousRuleCount[Game]; ++I) {
            const std::string& Info = FamousRules[Game][I]->Info;
            if (Info.empty()) continue;
            // The cast matters for bytes above 127: as plain char they can be negative and would
            // wrongly count as blanks. Values up to 32 are the blank and the control characters,
            // line ends among them.
            EXPECT_GT(static_cast<unsigned char>(Info.front()), 32);
            EXPECT_GT(static_cast<unsigned char>(Info.back()), 32);
        }
    EXPECT_NE(FamousRules[2][4]->Info.find("pattern.\r\n\r\n"), std::string::npos); // RainZha
}

TEST_F(Catalogue, AddFillsTheFiftyFirstPlaceAndNoMore) {
    // Leaves exactly one free place, index 50, for the rule added next.
    FillTo(gtLife, 50);
    // Blanks, tabs and line ends are trimmed from both ends of each text, while the break inside
    // the description stays.
    Life->AddRule(gtLife, "  Last  ", "\t12/3 ", " Stable\r\n", " two\r\nlines ", true);
    ASSERT_EQ(FamousRuleCount[1], 51);
    const TFamousRule& Last = *FamousRules[1][50];
    EXPECT_EQ(Last.Name, "Last");
    EXPECT_EQ(Last.Rule, "12/3");
    EXPECT_EQ(Last.Kind, "Stable");
    EXPECT_EQ(Last.Info, "two\r\nlines");
    EXPECT_TRUE(Last.IsUser);

    const std::vector<std::string> Before = Names(gtLife);
    // On a full game the call changes nothing and reports nothing; the names are compared to show
    // that no rule was pushed out.
    Life->AddRule(gtLife, "Overflow", "3/3", "Chaotic", "", true);
    EXPECT_EQ(FamousRuleCount[1], 51);
    EXPECT_EQ(Names(gtLife), Before);
    EXPECT_EQ(FamousRuleCount[2], 13); // other games untouched
}

TEST_F(Catalogue, AddAndDeleteIgnoreGamesOutsideOneToFour) {
    for (TGameType Game : {0, 5, 255}) {
        Life->AddRule(Game, "X", "1/1", "", "", true);
        Life->DeleteRule(Game, 0);
    }
    EXPECT_EQ(FamousRuleCount[0], 0);
    // Row 0 exists only so that the game number can serve as the index; it has no entries, and
    // adding to game 0 must not create one.
    EXPECT_EQ(FamousRules[0][0], nullptr);
    EXPECT_EQ(FamousRuleCount[1], 19);
}

TEST_F(Catalogue, DeleteInTheMiddleMovesTheLaterRulesUp) {
    std::vector<std::string> Expected = Names(gtGenerations);
    // Kept to follow the entry itself, not its texts: deletion moves pointers and does not free
    // the entry.
    TFamousRule* Removed = FamousRules[2][5];
    Life->DeleteRule(gtGenerations, 5);
    Expected.erase(Expected.begin() + 5);
    EXPECT_EQ(Names(gtGenerations), Expected);
    EXPECT_EQ(FamousRules[2][12], Removed); // now the free entry at the old last place

    Life->AddRule(gtGenerations, "New", "2/2/3", "Stable", "", true);
    Expected.push_back("New");
    EXPECT_EQ(Names(gtGenerations), Expected);
    // Spirals stood at index 5 and is gone. RainZha before it stays at 4, and BelZhab moves up
    // from 6 to 5.
    EXPECT_EQ(FamousRules[2][4]->Rule, "2/23/7"); // the remaining rules keep their texts
    EXPECT_EQ(FamousRules[2][5]->Rule, "23/23/7");
    ExpectDistinctEntries();
}

TEST_F(Catalogue, DeleteOfTheLastPlaceOnlyLowersTheCount) {
    const std::vector<std::string> Before = Names(gtVoteForLife);
    // Index 3 is the last of four rules, so nothing has to move up, and the next rule added takes
    // the same place.
    Life->DeleteRule(gtVoteForLife, 3);
    EXPECT_EQ(Names(gtVoteForLife), std::vector<std::string>(Before.begin(), Before.end() - 1));
    Life->AddRule(gtVoteForLife, "Again", "5", "", "", true);
    EXPECT_EQ(FamousRules[4][3]->Name, "Again");
}

TEST_F(Catalogue, DeleteOutsideTheUsedPlacesDoesNothing) {
    // With 7 rules, index 7 is the first free place, 50 the last place of the row, and 51 lies
    // past it.
    for (int32_t Index : {-1, 7, 8, 50, 51}) {
        Life->DeleteRule(gtWeightedLife, Index);
        EXPECT_EQ(FamousRuleCount[3], 7) << Index;
    }
    while (FamousRuleCount[4] > 0)
        Life->DeleteRule(gtVoteForLife, 0);
    // Deleting from an empty game must leave the count at 0, not take it to -1.
    Life->DeleteRule(gtVoteForLife, 0);
    EXPECT_EQ(FamousRuleCount[4], 0);
    ExpectDistinctEntries();
}

TEST(GameName, NamesTheFourGamesAndNothingElse) {
    const std::pair<TGameType, const char*> Cases[] = {
        {1, "Life"}, {2, "Generations"}, {3, "Weighted Life"}, {4, "Vote for Life"},
        {0, "???"},  {5, "???"},         {255, "???"},
    };
    // GameName is called without an object, so this test needs no engine and uses plain TEST.
    for (const auto& [Game, Name] : Cases)
        EXPECT_EQ(TLife::GameName(Game), Name) << int(Game);
}

TEST_F(Catalogue, SetGameTypeStoresAnyByteAndShowsTheGame) {
    Life->SetGameType(gtWeightedLife);
    EXPECT_EQ(Life->GameType, gtWeightedLife);
    EXPECT_EQ(Main.GameInfoUpdates, 1);
    // No game has the number 9, but the value is stored without a check.
    Life->SetGameType(9);
    EXPECT_EQ(Life->GameType, 9);
    EXPECT_EQ(Board->RuleText, "23/3"); // the rule is not compiled again
}
