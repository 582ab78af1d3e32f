/*
 * Checks how user rules travel between the file User.rul and the in-memory catalogue, FamousRules
 * with its counts in FamousRuleCount. LoadUserRules brings the file into the catalogue and
 * SaveUserRules writes it back; AddUserRule, EditUserRule and DeleteUserRule also write the file
 * themselves, while AddRule changes memory alone. The tests place exact bytes in folders of their
 * own, call Life, then compare the catalogue, the file bytes and the messages in Boxes.Shown.
 * FreshCatalogue has to come between a save and the load that checks it, or the rules seen could
 * be those still in memory.
 */
#include "EngineFixture.h"
#include "uKVStrings.h"
#include "u_IOError.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A copy by value of one catalogue entry, so a list of them stays usable after FreshCatalogue has
// destroyed the engine objects. The defaulted comparison covers all five fields, which lets
// EXPECT_EQ compare whole lists.
struct TUserRule {
    TGameType Game;
    std::string Name, Rule, Kind, Info;
    bool operator==(const TUserRule&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// TUserRule. The cast prints the game as a number even where TGameType is a character-sized type.
void PrintTo(const TUserRule& R, std::ostream* Out) {
    *Out << "{" << int(R.Game) << ", \"" << R.Name << "\", \"" << R.Rule << "\", \"" << R.Kind << "\", \""
         << R.Info << "\"}";
}

// The user rules of the catalogue, game by game.
std::vector<TUserRule> UserRules() {
    std::vector<TUserRule> Out;
    for (TGameType Game = 1; Game <= GameCount; ++Game)
        for (int32_t I = 0; I < FamousRuleCount[Game]; ++I) {
            const TFamousRule& R = *FamousRules[Game][I];
            if (R.IsUser) Out.push_back({Game, R.Name, R.Rule, R.Kind, R.Info});
        }
    return Out;
}

// The unnamed stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before the caller goes on. Binary mode keeps the line ends as given, and an existing
// file is replaced. A failed write is not reported.
void WriteBytes(const fs::path& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
}

// A missing file and an empty one both give "", so a test that must tell them apart uses
// fs::exists or FolderContents.
std::string ReadBytes(const fs::path& Path) {
    std::ostringstream Out;
    Out << std::ifstream(Path, std::ios::binary).rdbuf();
    return Out.str();
}

// Compared byte for byte with what SaveUserRules writes, spelling and line ends included: a change
// of the text in the engine needs the same change here.
const std::string Header = "// Tessra User rules file\r\n"
                           "//\r\n"
                           "// Syntax:\r\n"
                           "//   #GAME - one of: Life, Generations, Vote for Life, Weighted Life\r\n"
                           "//   #RULE - rule expressed as a string\r\n"
                           "//   #NAME - any name of the rule\r\n"
                           "//   #KIND - rule nature, usu. one of: Exploding, Chaotic, Stable, Collapsing\r\n"
                           "//   #INFO - the rule descrition. There is no limit of the line length.\r\n"
                           "//\r\n"
                           "// Found an interesting rule? Please send it to us, and it may\r\n"
                           "// become one of the built-in rules of a later release.\r\n"
                           "//\r\n";
} // namespace

class UserRulesFile : public EngineFixture {
  protected:
    fs::path Root, UserDir, PgmDir;

    void SetUp() override {
        EngineFixture::SetUp();
        const auto* Test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id together keep tests that run at the same time out of
        // each other's folders.
        Root = fs::temp_directory_path() /
               ("tessra-" + std::string(Test->name()) + "-" + std::to_string(getpid()));
        // A run that was cut short may have left a folder under the same name, and a stray
        // User.rul in it would be loaded as if the test had written it.
        fs::remove_all(Root);
        UserDir = Root / "user";
        PgmDir = Root / "program";
        fs::create_directories(UserDir);
        fs::create_directories(PgmDir);
        // Main takes plain strings that end in a slash, so a test that points it to another folder
        // adds the slash too.
        Main.UserDir = UserDir.string() + "/";
        Main.ProgramDir = PgmDir.string() + "/";
    }
    void TearDown() override {
        fs::remove_all(Root);
        EngineFixture::TearDown();
    }

    // The built-in rules alone, as at the next start.
    void FreshCatalogue() {
        // The old objects go before the new ones are built. With the assignment alone, make_unique
        // would run first and both sets would exist for a moment. Boxes.Shown is left as it is, so
        // a test that counts messages after this call clears it itself.
        Engine.reset();
        Engine = std::make_unique<TEngineObjects>();
    }

    // Reads Bytes as the user's file into the catalogue.
    std::vector<TUserRule> Load(const std::string& Bytes) {
        // Replaces the user's file but does not reset the catalogue; a test that needs a clean
        // start calls FreshCatalogue first.
        WriteBytes(UserDir / "User.rul", Bytes);
        Life->LoadUserRules();
        return UserRules();
    }

    std::vector<std::string> FolderContents(const fs::path& Folder) const {
        std::vector<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Folder))
            Names.push_back(Entry.path().filename());
        // A directory iterator gives its entries in no particular order, so they are sorted to
        // compare with a fixed list.
        std::sort(Names.begin(), Names.end());
        return Names;
    }
};

TEST_F(UserRulesFile, ReaderFollowsTheKeywordRules) {
    struct TCase {
        const char* What;
        std::string Text;
        // Listed in the order of UserRules, game by game, not in file order: in the letter-case
        // example the Vote for Life rule 456 stands before NW1 in the text, but comes after it
        // here, as game 4 follows game 3.
        std::vector<TUserRule> Expected;
    };
    // The entries pin down where a value starts. The text right behind the keyword counts, so
    // "#RULES 1/1" is "#RULE" with the value "S 1/1", while " #RULE 2/2" does not begin with a
    // keyword and is skipped. "#GAME" is stricter: without a blank before the name the game falls
    // back to Life.
    const TCase Cases[] = {
        {"a full entry, blanks trimmed",
         "//\r\n#GAME Life\r\n#RULE  23/36 \r\n#NAME  Mine\t\r\n#KIND Stable\r\n#INFO Some text\r\n",
         {{1, "Mine", "23/36", "Stable", "Some text"}}},
        {"keywords and game names in any letter case",
         "#game generations\r\n#rule 2/2/3\r\n#GaMe vOtE fOr LiFe\r\n#RuLe 456\r\n#Game weighted life\r\n"
         "#RULE NW1\r\n",
         {{2, "", "2/2/3", "", ""}, {3, "", "NW1", "", ""}, {4, "", "456", "", ""}}},
        {"no blank before the name, or no game's name: Life",
         "#GAMEGenerations\r\n#RULE 1/1\r\n#GAME Chess\r\n#RULE 2/2\r\n",
         {{1, "", "1/1", "", ""}, {1, "", "2/2", "", ""}}},
        {"a name before the game line still names the entry",
         "#NAME Early\r\n#GAME Generations\r\n#RULE 2/2/3\r\n",
         {{2, "Early", "2/2/3", "", ""}}},
        // As written for a rule without a text: its texts go with it, not to the next rule.
        {"a blank rule adds nothing",
         "//\r\n#GAME Life\r\n#RULE \r\n#NAME Empty\r\n#KIND Stable\r\n#INFO desc of empty\r\n"
         "//\r\n#GAME Life\r\n#RULE 3/3\r\n#NAME Three\r\n#KIND Stable\r\n#INFO desc three\r\n"
         "#GAME Life\r\n#RULE   \r\n#NAME Last\r\n",
         {{1, "Three", "3/3", "Stable", "desc three"}}},
        // An entry whose "#RULE" line was deleted by hand.
        {"an entry without a #RULE line gives nothing to the next",
         "//\r\n#GAME Life\r\n#NAME Orphan\r\n#KIND Stable\r\n#INFO orphan description\r\n"
         "//\r\n#GAME Life\r\n#RULE 3/3\r\n#INFO next description\r\n"
         "#GAME Life\r\n#NAME Orphan too\r\n#GAME Generations\r\n#RULE 2/2/3\r\n",
         {{1, "", "3/3", "", "next description"}, {2, "", "2/2/3", "", ""}}},
        {"empty values give ???, missing lines stay empty",
         "#RULE 1/1\r\n#NAME\r\n#KIND  \r\n#GAME Life\r\n#RULE 2/2\r\n",
         {{1, "???", "1/1", "???", ""}, {1, "", "2/2", "", ""}}},
        {"#INFO lines add up",
         "#RULE 1/1\r\n#INFO a\r\n#INFO b\r\n#GAME Life\r\n#RULE 2/2\r\n#INFO\r\n#INFO x\r\n",
         {{1, "", "1/1", "", "a b"}, {1, "", "2/2", "", "??? x"}}},
        {"later lines replace the rule, name and kind",
         "#RULE 1/1\r\n#NAME A\r\n#KIND K\r\n#RULE 2/2\r\n#NAME B\r\n#KIND L\r\n",
         {{1, "B", "2/2", "L", ""}}},
        {"\\n becomes a line break, two side by side two of them",
         "#RULE 1/1\r\n#INFO one\\ntwo\\n\\nthree\r\n",
         {{1, "", "1/1", "", "one\r\ntwo\r\n\r\nthree"}}},
        {"keywords are prefixes; other lines are ignored",
         "garbage\r\n#RULES 1/1\r\n #RULE 2/2\r\n",
         {{1, "", "S 1/1", "", ""}}},
        {"a carriage return alone ends a line", "#RULE 1/1\r#NAME Cr\r", {{1, "Cr", "1/1", "", ""}}},
        // An editor that writes bare line feeds must not cost the user the rules.
        {"a file with bare line feeds is read line by line",
         "#RULE 1/1\n#NAME Lf\n",
         {{1, "Lf", "1/1", "", ""}}},
        // Rules appended by a script with bare line feeds to a file saved here.
        {"every kind of line end ends a line in the same file",
         "#RULE 1/1\r\n#NAME Crlf\r\n#GAME Life\n#RULE 2/2\n#NAME Lf\n",
         {{1, "Crlf", "1/1", "", ""}, {1, "Lf", "2/2", "", ""}}},
        {"byte 26 ends the text",
         std::string("#RULE 1/1\r\n\x1a#NAME Late\r\n#RULE 2/2\r\n"),
         {{1, "", "1/1", "", ""}}},
        {"no entry at all", "// comments only\r\n", {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        FreshCatalogue();
        // Differs from Life, the game an entry gets when it has no "#GAME" line. A reader that
        // took the current game instead would put "#RULE 1/1" under game 2 and fail the
        // comparison.
        Life->GameType = gtGenerations;
        EXPECT_EQ(Load(Case.Text), Case.Expected);
        EXPECT_EQ(Life->GameType, gtGenerations); // reading never changes the current game
        // Ignored lines, unknown games and blank rules are passed over without a message.
        EXPECT_TRUE(Boxes.Shown.empty());
    }
}

TEST_F(UserRulesFile, UserRulesFollowTheBuiltInRulesOfTheirGame) {
    Load("#GAME Vote for Life\r\n#RULE 1\r\n#NAME First\r\n#GAME Vote for Life\r\n#RULE 2\r\n#NAME "
         "Second\r\n");
    // Four built-in rules and the two loaded ones make six, so the user rules take places 4 and 5,
    // behind "Vote" at place 3, in file order.
    ASSERT_EQ(FamousRuleCount[4], 6);
    EXPECT_EQ(FamousRules[4][3]->Name, "Vote");
    EXPECT_EQ(FamousRules[4][4]->Name, "First");
    EXPECT_EQ(FamousRules[4][5]->Name, "Second");
}

TEST_F(UserRulesFile, WritesTheHeaderAndOneGroupPerUserRuleInGameOrder) {
    // Added first but expected last in the file: the groups are written by game number, and within
    // Life in the order they were added.
    Life->AddRule(gtWeightedLife, "W", "NW1,NN1", "Stable", "", true);
    Life->AddRule(gtLife, "Two lines", "1/1", "Chaotic", "first\r\nsecond", true);
    // Here the text holds a backslash and the letter n, not a line break. It is written unchanged,
    // so in the file it looks just like the break that "first\r\nsecond" was turned into.
    Life->AddRule(gtLife, "Odd", "2/2", "???", "has \\n inside", true);
    Life->SaveUserRules();
    EXPECT_EQ(ReadBytes(UserDir / "User.rul"), Header +
                                                   "//\r\n#GAME Life\r\n#RULE 1/1\r\n#NAME Two lines\r\n"
                                                   "#KIND Chaotic\r\n#INFO first\\nsecond\r\n"
                                                   "//\r\n#GAME Life\r\n#RULE 2/2\r\n#NAME Odd\r\n"
                                                   "#KIND ???\r\n#INFO has \\n inside\r\n"
                                                   "//\r\n#GAME Weighted Life\r\n#RULE NW1,NN1\r\n#NAME W\r\n"
                                                   "#KIND Stable\r\n#INFO \r\n");

    FreshCatalogue();
    Life->LoadUserRules();
    // The round trip is not exact. The backslash and n of "Odd" come back as a real line break,
    // since the reader cannot tell the two apart.
    const std::vector<TUserRule> Expected = {{1, "Two lines", "1/1", "Chaotic", "first\r\nsecond"},
                                             {1, "Odd", "2/2", "???", "has \r\n inside"},
                                             {3, "W", "NW1,NN1", "Stable", "???"}};
    EXPECT_EQ(UserRules(), Expected); // an empty text written comes back as ???
}

TEST_F(UserRulesFile, SavingTwiceKeepsThePreviousFileAsBackup) {
    // With no user rules the file is the header alone, and with no earlier file there is nothing
    // to back up.
    Life->SaveUserRules();
    EXPECT_EQ(ReadBytes(UserDir / "User.rul"), Header);
    EXPECT_FALSE(fs::exists(UserDir / "User.rul.BAK"));

    Life->AddRule(gtGenerations, "G", "2/2/3", "Stable", "i", true);
    Life->SaveUserRules();
    // The backup holds the bytes from before this save, here the bare header.
    EXPECT_EQ(ReadBytes(UserDir / "User.rul.BAK"), Header);
    EXPECT_EQ(ReadBytes(UserDir / "User.rul"),
              Header + "//\r\n#GAME Generations\r\n#RULE 2/2/3\r\n#NAME G\r\n#KIND Stable\r\n#INFO i\r\n");
    // An exact list, so a working file left behind by the save would show up too.
    EXPECT_EQ(FolderContents(UserDir), (std::vector<std::string>{"User.rul", "User.rul.BAK"}));
}

// Rules merged into the file by hand can be more than a game lists: the ones past the
// last place stay in the file, their lines as they were, through every rewrite.
TEST_F(UserRulesFile, AFullGameKeepsWhatItCannotListInTheFile) {
    std::string Text = Header;
    // Life has 19 built-in rules and 51 places, which leaves 32 for the user. Rules 1/3 to 32/3
    // fit; 33/3 to 40/3 and the odd one below do not, and these are the 9 the message reports.
    for (int I = 1; I <= 40; ++I)
        Text += "//\r\n#GAME Life\r\n#RULE " + std::to_string(I) + "/3\r\n#NAME R" + std::to_string(I) +
                "\r\n#KIND Stable\r\n#INFO x\r\n";
    // As written by hand: odd blanks, a comment inside, no #KIND.
    const std::string Odd = "#GAME   life\r\n#RULE  41/3 \r\n// mine\r\n#NAME Odd\r\n#INFO a\\nb\r\n";
    Text += "//\r\n" + Odd;
    // Stands behind the rules that do not fit, to show that they do not stop the reading of a
    // later game.
    Text += "//\r\n#GAME Generations\r\n#RULE 2/2/3\r\n#NAME G\r\n#KIND Stable\r\n#INFO y\r\n";
    Load(Text);
    ASSERT_EQ(FamousRuleCount[1], 51);
    EXPECT_EQ(FamousRules[1][50]->Rule, "32/3");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Information);
    EXPECT_NE(Boxes.Shown[0].Text.find("9 user rules"), std::string::npos) << Boxes.Shown[0].Text;

    // A change in another game, a change in the full game, and a plain save.
    Life->EditUserRule(gtGenerations, FamousRuleCount[2] - 1, "G2", "Stable", "y");
    // Only the one name line may differ. The line end in the search text keeps the match to the
    // whole name, and the comparison covers the blanks, the comment and the missing "#KIND" of the
    // odd entry.
    EXPECT_EQ(ReadBytes(UserDir / "User.rul"), ReplaceAll("#NAME G\r\n", "#NAME G2\r\n", Text));
    // Place 50 holds 32/3, the last rule that fitted. Its group alone leaves the file; the groups
    // that were never listed stay where they are.
    Life->DeleteUserRule(gtLife, 50);
    EXPECT_EQ(ReadBytes(UserDir / "User.rul"),
              ReplaceAll("//\r\n#GAME Life\r\n#RULE 32/3\r\n#NAME R32\r\n#KIND Stable\r\n#INFO x\r\n", "",
                         ReplaceAll("#NAME G\r\n", "#NAME G2\r\n", Text)));
    const std::string Saved = ReadBytes(UserDir / "User.rul");
    Life->SaveUserRules();
    EXPECT_EQ(ReadBytes(UserDir / "User.rul"), Saved);

    // At the next start the first rule that did not fit takes the free place.
    FreshCatalogue();
    // The message about the 9 rules is still in the list and would spoil the count below.
    Boxes.Shown.clear();
    Life->LoadUserRules();
    ASSERT_EQ(FamousRuleCount[1], 51);
    // One place was free, so 33/3 moved in. Left over are 34/3 to 40/3 and the odd entry, 8 in
    // all.
    EXPECT_EQ(FamousRules[1][50]->Rule, "33/3");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_NE(Boxes.Shown[0].Text.find("8 user rules"), std::string::npos) << Boxes.Shown[0].Text;

    // A rule added to the full game is kept in the file too.
    EXPECT_EQ(Life->AddUserRule(gtLife, "New", "99/3", "Stable", "z"), -1);
    EXPECT_EQ(FamousRuleCount[1], 51);
    EXPECT_NE(ReadBytes(UserDir / "User.rul").find(Odd + "//\r\n#GAME Life\r\n#RULE 99/3\r\n#NAME New\r\n"),
              std::string::npos);
}

// Another copy of the program, under the same home folder, writes the file between this
// copy's reading and its next change: that change is made to the file as it is now.
TEST_F(UserRulesFile, AChangeKeepsWhatAnotherCopyWroteMeanwhile) {
    // Must match the layout SaveUserRules writes, because the last check of this test compares
    // whole files built from it.
    const auto Group = [](const std::string& Name, const std::string& Rule) {
        return "//\r\n#GAME Life\r\n#RULE " + Rule + "\r\n#NAME " + Name + "\r\n#KIND Stable\r\n#INFO i\r\n";
    };
    const std::string Read = Header + Group("Mine", "1/1") + Group("Other", "2/2");
    struct TCase {
        const char* What;
        std::string Meanwhile; // the file as the other copy left it
        // Runs after the file has been overwritten but before this copy has seen it, so a call to
        // Place inside it gives the index in the old catalogue.
        std::function<void()> Change;
        std::vector<std::string> Names; // the user rules after the change, in the file too
    };
    // The index among all Life rules, built-in ones included, or -1 when the name is not there.
    const auto Place = [](const std::string& Name) {
        for (int32_t I = 0; I < FamousRuleCount[1]; ++I)
            if (FamousRules[1][I]->Name == Name) return I;
        return -1;
    };
    // Rules are found again by what they are, not by their place. For the moved rule, Mine sits at
    // index 19 in this copy, behind the 19 built-in rules, but in the new file it comes third, at
    // 21. An edit applied to index 19 after rereading would hit FromB. A rule that is gone is
    // added at the end by an edit and ignored by a deletion.
    const TCase Cases[] = {
        {"both copies save a new rule",
         Read + Group("FromB", "3/3"),
         [] { Life->AddUserRule(gtLife, "FromA", "4/4", "Stable", "i"); },
         {"Mine", "Other", "FromB", "FromA"}},
        {"the other copy changed a rule in place, the size the same",
         Header + Group("Mine", "1/1") + Group("Othr2", "2/2"),
         [] { Life->AddUserRule(gtLife, "FromA", "4/4", "Stable", "i"); },
         {"Mine", "Othr2", "FromA"}},
        {"an edit of a rule that moved",
         Header + Group("FromB", "3/3") + Group("Other", "2/2") + Group("Mine", "1/1"),
         [&] { Life->EditUserRule(gtLife, Place("Mine"), "Mine edited", "Stable", "i"); },
         {"FromB", "Other", "Mine edited"}},
        {"an edit of a rule the other copy deleted keeps the edited rule",
         Header + Group("Other", "2/2"),
         [&] { Life->EditUserRule(gtLife, Place("Mine"), "Mine edited", "Stable", "i"); },
         {"Other", "Mine edited"}},
        {"a deletion",
         Read + Group("FromB", "3/3"),
         [&] { Life->DeleteUserRule(gtLife, Place("Mine")); },
         {"Other", "FromB"}},
        {"a deletion of a rule the other copy deleted",
         Header + Group("FromB", "3/3"),
         [&] { Life->DeleteUserRule(gtLife, Place("Mine")); },
         {"FromB"}},
        {"a plain save",
         Read + Group("FromB", "3/3"),
         [] { Life->SaveUserRules(); },
         {"Mine", "Other", "FromB"}},
    };
    const auto Names = [] {
        std::vector<std::string> Out;
        for (const TUserRule& R : UserRules())
            Out.push_back(R.Name);
        return Out;
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        FreshCatalogue();
        Load(Read);
        // Must come between the load and the change: this is the moment the other copy saves.
        WriteBytes(UserDir / "User.rul", Case.Meanwhile);
        Case.Change();
        EXPECT_EQ(Names(), Case.Names);
        // The first comparison looks at memory, the second at what a new start reads from the
        // file; both must give the same names in the same order.
        FreshCatalogue();
        Life->LoadUserRules();
        EXPECT_EQ(Names(), Case.Names);
    }

    // A file this copy wrote itself is not read again: a rule of this copy's catalogue
    // that the file never held (here added without saving) is written, not lost.
    FreshCatalogue();
    Load(Read);
    // Puts the rule into memory alone. If the next call read the file again without need, this
    // rule would vanish, as the file does not have it.
    Life->AddRule(gtLife, "Unsaved", "5/5", "Stable", "i", true);
    Life->AddUserRule(gtLife, "Saved", "6/6", "Stable", "i");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Mine", "Other", "Unsaved", "Saved"}));
    EXPECT_EQ(ReadBytes(UserDir / "User.rul"), Read + Group("Unsaved", "5/5") + Group("Saved", "6/6"));
}

TEST_F(UserRulesFile, BeforeTheFirstSaveTheFileBesideTheProgramIsRead) {
    const std::string Old = "#GAME Life\r\n#RULE 1/1\r\n#NAME Old\r\n";
    WriteBytes(PgmDir / "User.rul", Old);
    // The user's folder exists but holds no User.rul, so the one beside the program is taken.
    Life->LoadUserRules();
    EXPECT_EQ(UserRules(), (std::vector<TUserRule>{{1, "Old", "1/1", "", ""}}));

    // Saving moves the rules to the user's folder and leaves the program's file alone.
    Life->SaveUserRules();
    EXPECT_TRUE(fs::exists(UserDir / "User.rul"));
    EXPECT_EQ(ReadBytes(PgmDir / "User.rul"), Old);

    // From then on the user's file wins.
    WriteBytes(UserDir / "User.rul", "#RULE 2/2\r\n#NAME New\r\n");
    FreshCatalogue();
    Life->LoadUserRules();
    // Old is still in the program's folder, yet it is not listed: the two files are never merged.
    EXPECT_EQ(UserRules(), (std::vector<TUserRule>{{1, "New", "2/2", "", ""}}));
}

TEST_F(UserRulesFile, WithoutAUserFolderTheProgramFolderIsUsed) {
    // An empty string means there is no user folder, and both saving and loading turn to the
    // program's folder.
    Main.UserDir.clear();
    Life->AddRule(gtLife, "P", "1/1", "K", "I", true);
    Life->SaveUserRules();
    EXPECT_TRUE(fs::exists(PgmDir / "User.rul"));
    FreshCatalogue();
    Life->LoadUserRules();
    EXPECT_EQ(UserRules(), (std::vector<TUserRule>{{1, "P", "1/1", "K", "I"}}));
}

TEST_F(UserRulesFile, AMissingFileIsNoError) {
    // Neither folder has a User.rul, as on a first start, and that passes without a message.
    Life->LoadUserRules();
    EXPECT_TRUE(UserRules().empty());
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(UserRulesFile, SavingCreatesTheUserFolder) {
    // Two levels are missing, so the save has to create the parent folder as well.
    Main.UserDir = (Root / "new" / "folder").string() + "/";
    Life->SaveUserRules();
    EXPECT_EQ(ReadBytes(Root / "new" / "folder" / "User.rul"), Header);
}

TEST_F(UserRulesFile, AFolderThatCannotBeMadeIsAnError) {
    // A plain file where a parent folder is needed: no folder "sub" can be created below it.
    WriteBytes(Root / "plain", "a file, not a folder");
    Main.UserDir = (Root / "plain" / "sub").string() + "/";
    EXPECT_THROW(Life->SaveUserRules(), EInOutError);
    EXPECT_EQ(ReadBytes(Root / "plain"), "a file, not a folder");
}

TEST_F(UserRulesFile, AFailedSaveLeavesWhatWasThere) {
    // A folder where the file should go: the new file cannot take its place.
    fs::create_directory(UserDir / "User.rul");
    // The file inside keeps the folder from being empty, so it cannot simply be removed or
    // replaced by a rename.
    WriteBytes(UserDir / "User.rul" / "keep", "x");
    try {
        Life->SaveUserRules();
        // FAIL leaves the test function at once, so the checks after the try block run only when
        // the error was thrown.
        FAIL() << "no error";
    } catch (const EInOutError& Error) {
        EXPECT_NE(std::string(Error.what()).find("User.rul"), std::string::npos);
        EXPECT_TRUE(Error.ErrorCode);
    }
    EXPECT_EQ(ReadBytes(UserDir / "User.rul" / "keep"), "x");
    EXPECT_EQ(FolderContents(UserDir), std::vector<std::string>{"User.rul"}); // no temporary file left
}

// The message names the file that stood in the way.
TEST_F(UserRulesFile, ABackupThatCannotBeMadeIsNamedAndLeavesTheFileAsItWas) {
    const std::string Old = Header + "//\r\n#GAME Life\r\n#RULE 1/1\r\n#NAME Old\r\n#KIND K\r\n#INFO I\r\n";
    Load(Old);
    fs::create_directory(UserDir / "User.rul.BAK");
    try {
        // Adding saves at once, and the save must make the backup before it may touch User.rul, so
        // it stops at the folder in the way.
        Life->AddUserRule(gtLife, "New", "2/2", "K", "I");
        FAIL() << "no error";
    } catch (const EInOutError& Error) {
        EXPECT_EQ(Error.FileName, (UserDir / "User.rul.BAK").string());
        EXPECT_EQ(Error.ErrorCode, std::errc::is_a_directory);
    }
    // The file still has its old bytes, without the new rule.
    EXPECT_EQ(ReadBytes(UserDir / "User.rul"), Old);
    EXPECT_EQ(FolderContents(UserDir), (std::vector<std::string>{"User.rul", "User.rul.BAK"}));
}

TEST_F(UserRulesFile, AFileThatCannotBeReadIsShownAndStartUpGoesOn) {
    fs::create_directory(UserDir / "User.rul");
    // Unlike saving, loading does not pass the error on; it shows one message box, and the
    // catalogue keeps its 19 built-in Life rules.
    EXPECT_NO_THROW(Life->LoadUserRules());
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Error);
    EXPECT_EQ(Boxes.Shown[0].Buttons, TMsgButtons::Ok);
    EXPECT_NE(Boxes.Shown[0].Text.find("User.rul"), std::string::npos);
    EXPECT_EQ(FamousRuleCount[1], 19);
    EXPECT_TRUE(UserRules().empty());
}
