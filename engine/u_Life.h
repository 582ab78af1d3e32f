// The games and the rule catalogue.
#pragma once

#include "u_Types.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// One catalogue entry.
class TFamousRule {
  public:
    std::string Name;
    std::string Rule; // a rule text in the syntax of the entry's game
    std::string Kind; // the built-in rules use "Exploding", "Chaotic", "Stable", "Collapsing"
    std::string Info; // the description; line breaks are CR LF
    bool IsUser = false;

    // Stores the four texts trimmed, and the flag.
    void SetData(const std::string& Name, const std::string& Rule, const std::string& Kind,
                 const std::string& Info, bool IsUser);
};

constexpr int32_t GameCount = 4;
constexpr int32_t MaxRulesPerGame = 51; // places 0 to 50

// The catalogue, indexed by game 1 to 4 (row 0 is unused and stays empty) and place.
// Places 0 to FamousRuleCount[Game] - 1 hold the game's rules in catalogue order,
// built-in rules first; the other places hold free entries.
extern TFamousRule* FamousRules[GameCount + 1][MaxRulesPerGame];
extern int32_t FamousRuleCount[GameCount + 1];

class TLife {
  public:
    TGameType GameType = gtLife;
    bool AutoFit = false;

    // Makes all 204 entries, points the catalogue at them and adds the built-in rules.
    TLife();
    // The program keeps its one TLife to the end; a TLife that goes away empties the
    // catalogue it made, so that nothing is left pointing at freed entries.
    virtual ~TLife();
    TLife(const TLife&) = delete;
    TLife& operator=(const TLife&) = delete;

    // --- Rule text routines (u_LifeRule.cpp) ---
    // Splits a digit rule into its survival, birth and third parts.
    void SplitRule(const std::string& Rule, std::string& S, std::string& B, std::string& C) const;
    // Reads the nine weights and the history setting of a weighted rule.
    void ParseWeights(const std::string& Rule, int32_t& NW, int32_t& NN, int32_t& NE, int32_t& WW,
                      int32_t& ME, int32_t& EE, int32_t& SW, int32_t& SS, int32_t& SE, int32_t& HI) const;
    std::string FormatWeights(int32_t NW, int32_t NN, int32_t NE, int32_t WW, int32_t ME, int32_t EE,
                              int32_t SW, int32_t SS, int32_t SE, int32_t Colors, bool History) const;

    // --- Catalogue (u_Life.cpp) ---
    // Appends a rule to the game's catalogue; a full game (51 rules) takes no more.
    void AddRule(TGameType Game, const std::string& Name, const std::string& Rule, const std::string& Kind,
                 const std::string& Info, bool IsUser);
    // Removes the rule at Index; the later rules move up. Any other index does nothing.
    void DeleteRule(TGameType Game, int32_t Index);
    // Sets the game without compiling the rule, and shows it.
    void SetGameType(TGameType Game);
    // "Life", "Generations", "Weighted Life", "Vote for Life", or "???".
    static std::string GameName(TGameType Game);

    // --- User rules file "User.rul" (u_LifeUserRules.cpp) ---
    // Adds the rules of the file as user rules. Called once at start-up: a file that
    // cannot be read is reported in a message box and start-up goes on; so are entries
    // that did not fit into their full game, which the file keeps.
    void LoadUserRules();
    // Each change below is written to the file at once. Another copy of the program may
    // have written the file since this one read it: then the file is read again first
    // and the change is made to what it holds, so that neither copy's rules are lost.
    // Throws EInOutError when the file cannot be written; the catalogue keeps the change.
    //
    // Adds a user rule and gives its place, or -1 when its game is full: the file then
    // keeps the rule without the catalogue listing it.
    int32_t AddUserRule(TGameType Game, const std::string& Name, const std::string& Rule,
                        const std::string& Kind, const std::string& Info);
    // Gives the user rule at Index new texts, its rule text kept, and gives its place
    // (-1 as with AddUserRule). An index that holds no user rule does nothing.
    int32_t EditUserRule(TGameType Game, int32_t Index, const std::string& Name, const std::string& Kind,
                         const std::string& Info);
    // Removes the user rule at Index. An index that holds no user rule does nothing.
    void DeleteUserRule(TGameType Game, int32_t Index);
    // Writes every user rule, keeping the previous file as "User.rul.BAK".
    void SaveUserRules();

  private:
    std::unique_ptr<TFamousRule[]> Entries;

    // The user rules file as this copy last read or wrote it.
    struct TUserRulesStamp {
        std::filesystem::path Path;
        std::size_t Size = 0, Hash = 0;
        bool operator==(const TUserRulesStamp&) const = default;
    };
    TUserRulesStamp UserRulesStamp;
    // Entries of the file that did not fit into their full game, per game, each as the
    // lines it was read from, so that every rewrite of the file keeps them.
    std::vector<std::vector<std::string>> UnlistedUserRules[GameCount + 1];

    void AddBuiltInRules(); // u_LifeBuiltIn.cpp

    // u_LifeUserRules.cpp
    int32_t ReadUserRules(const std::filesystem::path& Path, const std::string& Bytes);
    bool ReadUserRulesAgainIfChanged();
    int32_t PlaceUserRule(TGameType Game, const std::string& Name, const std::string& Rule,
                          const std::string& Kind, const std::string& Info);
    void WriteUserRules();
};

extern TLife* Life;
