// The user rules file "User.rul": groups of keyword lines, one per user rule.
#include "u_Life.h"

#include "MessageBox.h"
#include "uKVStrings.h"
#include "u_IOError.h"
#include "u_MainServices.h"
#include "u_ReplaceFile.h"
#include "u_TextFile.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {
const char* const UserRulesName = "User.rul";

// The file is kept in the per-user data folder; without one, beside the program.
fs::path UserRulesFolder() {
    const std::string Dir = MainForm().UserDataDir();
    return Dir.empty() ? fs::path(MainForm().PgmDir()) : fs::path(Dir);
}

// The file to read: the user's own, or, before the first save, one beside the program.
fs::path UserRulesToRead() {
    std::error_code Ignored;
    for (const fs::path& Folder : {UserRulesFolder(), fs::path(MainForm().PgmDir())}) {
        const fs::path Path = Folder / UserRulesName;
        if (fs::exists(Path, Ignored)) return Path;
    }
    return {};
}

// The game named after "#GAME ", tested in this order; anything else is Life.
TGameType GameOfLine(const std::string& Line) {
    for (TGameType Game : {gtLife, gtGenerations, gtVoteForLife, gtWeightedLife})
        if (StartsText(Line, "#GAME " + TLife::GameName(Game))) return Game;
    return gtLife;
}

// What the empty value of a keyword line gives.
std::string OrUnknown(const std::string& Text) {
    return Text.empty() ? "???" : Text;
}

// A text that the file holds on one line, with line breaks as the two characters "\n".
std::string OneLine(const std::string& Info) {
    return ReplaceAll("\r\n", "\\n", Info);
}
std::string WithLineBreaks(const std::string& Info) {
    return ReplaceAll("\\n", "\r\n", Info);
}

// One entry of the file as it is read.
struct TFileEntry {
    TGameType Game = gtLife;
    std::string Name, Rule, Kind, Info;
    bool HasGameLine = false; // begun by a "#GAME" line
    bool HasRuleLine = false; // a "#RULE" line was read, an empty one too
    // Its first keyword line and the one after its last; 0 and 0 before the first.
    std::size_t FirstLine = 0, EndLine = 0;
};

std::size_t HashOf(const std::string& Bytes) {
    return std::hash<std::string>{}(Bytes);
}

// The keyword lines of a rule as the file holds it.
std::vector<std::string> EntryLines(TGameType Game, const TFamousRule& R) {
    return {"#GAME " + TLife::GameName(Game), "#RULE " + R.Rule, "#NAME " + R.Name, "#KIND " + R.Kind,
            "#INFO " + OneLine(R.Info)};
}

bool IsUserRule(TGameType Game, int32_t Index) {
    return Game >= 1 && Game <= GameCount && Index >= 0 && Index < FamousRuleCount[Game] &&
           FamousRules[Game][Index]->IsUser;
}

// The place of the first user rule of Game with the texts of Rule, or -1.
int32_t FindUserRule(TGameType Game, const TFamousRule& Rule) {
    for (int32_t Place = 0; Place < FamousRuleCount[Game]; ++Place) {
        const TFamousRule& R = *FamousRules[Game][Place];
        if (R.IsUser && R.Name == Rule.Name && R.Rule == Rule.Rule && R.Kind == Rule.Kind &&
            R.Info == Rule.Info)
            return Place;
    }
    return -1;
}
} // namespace

int32_t TLife::ReadUserRules(const fs::path& Path, const std::string& Bytes) {
    const std::vector<std::string> Lines = SplitTextLines(Bytes);
    int32_t Unlisted = 0;
    TFileEntry Pending;
    const auto Add = [&] {
        if (Pending.Rule.empty()) return;
        if (FamousRuleCount[Pending.Game] < MaxRulesPerGame) {
            AddRule(Pending.Game, Pending.Name, Pending.Rule, Pending.Kind, WithLineBreaks(Pending.Info),
                    true);
            return;
        }
        UnlistedUserRules[Pending.Game].emplace_back(Lines.begin() + Pending.FirstLine,
                                                     Lines.begin() + Pending.EndLine);
        ++Unlisted;
    };
    for (std::size_t Index = 0; Index < Lines.size(); ++Index) {
        const std::string& Line = Lines[Index];
        const auto Value = [&] { return Trim(Line.substr(5)); };
        if (StartsText(Line, "#GAME")) {
            // A "#GAME" line begins the next entry. The pending one is added when it has
            // its rule text; one that began with a "#GAME" line of its own and never got
            // a rule text is dropped with its texts, which would else go to this one.
            // Texts before the first "#GAME" line still belong to the entry that follows.
            if (Pending.HasRuleLine) Add();
            if (Pending.HasRuleLine || Pending.HasGameLine) Pending = TFileEntry();
            Pending.Game = GameOfLine(Line);
            Pending.HasGameLine = true;
        } else if (StartsText(Line, "#RULE")) {
            Pending.Rule = Value();
            Pending.HasRuleLine = true;
        } else if (StartsText(Line, "#KIND")) {
            Pending.Kind = OrUnknown(Value());
        } else if (StartsText(Line, "#NAME")) {
            Pending.Name = OrUnknown(Value());
        } else if (StartsText(Line, "#INFO")) {
            // Appended in place: a description of many lines costs no copy per line.
            if (!Pending.Info.empty()) Pending.Info += ' ';
            Pending.Info += Value();
            if (Pending.Info.empty()) Pending.Info = "???";
        } else {
            continue;
        }
        if (Pending.EndLine == 0) Pending.FirstLine = Index;
        Pending.EndLine = Index + 1;
    }
    Add();
    UserRulesStamp = {Path, Bytes.size(), HashOf(Bytes)};
    return Unlisted;
}

void TLife::LoadUserRules() {
    const fs::path Path = UserRulesToRead();
    if (Path.empty()) return;
    std::string Bytes;
    try {
        Bytes = ReadFileBytes(Path);
    } catch (const std::exception& Error) {
        // Start-up goes on with the built-in rules.
        ShowMessageBox(std::string("The user rules file could not be read.\n") + Error.what(), "User rules",
                       TMsgIcon::Error, TMsgButtons::Ok);
        return;
    }
    const int32_t Unlisted = ReadUserRules(Path, Bytes);
    if (Unlisted == 0) return;
    const std::string Count = Unlisted == 1 ? "1 user rule" : std::to_string(Unlisted) + " user rules";
    ShowMessageBox(Count + " of " + Path.string() + (Unlisted == 1 ? " is" : " are") +
                       " not listed: a game lists " + std::to_string(MaxRulesPerGame) +
                       " rules at most. The file keeps them; deleting rules of their game makes room for "
                       "them at the next start.",
                   "User rules", TMsgIcon::Information, TMsgButtons::Ok);
}

bool TLife::ReadUserRulesAgainIfChanged() {
    const fs::path Path = UserRulesToRead();
    std::string Bytes;
    // A file that is gone, or cannot be read, gives nothing to keep: this copy's rules
    // are written, or the writing reports why it cannot be.
    if (Path.empty()) return false;
    try {
        Bytes = ReadFileBytes(Path);
    } catch (const EInOutError&) {
        return false;
    }
    if (TUserRulesStamp{Path, Bytes.size(), HashOf(Bytes)} == UserRulesStamp) return false;
    // User rules always follow the built-in rules of their game.
    for (TGameType Game = 1; Game <= GameCount; ++Game) {
        while (IsUserRule(Game, FamousRuleCount[Game] - 1))
            DeleteRule(Game, FamousRuleCount[Game] - 1);
        UnlistedUserRules[Game].clear();
    }
    ReadUserRules(Path, Bytes);
    return true;
}

int32_t TLife::PlaceUserRule(TGameType Game, const std::string& Name, const std::string& Rule,
                             const std::string& Kind, const std::string& Info) {
    if (FamousRuleCount[Game] < MaxRulesPerGame) {
        AddRule(Game, Name, Rule, Kind, Info, true);
        return FamousRuleCount[Game] - 1;
    }
    TFamousRule Unlisted;
    Unlisted.SetData(Name, Rule, Kind, Info, true);
    UnlistedUserRules[Game].push_back(EntryLines(Game, Unlisted));
    return -1;
}

int32_t TLife::AddUserRule(TGameType Game, const std::string& Name, const std::string& Rule,
                           const std::string& Kind, const std::string& Info) {
    if (Game < 1 || Game > GameCount) return -1;
    ReadUserRulesAgainIfChanged();
    const int32_t Place = PlaceUserRule(Game, Name, Rule, Kind, Info);
    WriteUserRules();
    return Place;
}

int32_t TLife::EditUserRule(TGameType Game, int32_t Index, const std::string& Name, const std::string& Kind,
                            const std::string& Info) {
    if (!IsUserRule(Game, Index)) return -1;
    const TFamousRule Old = *FamousRules[Game][Index];
    // Another copy may have moved, changed or deleted the rule: an edit of a rule that
    // is no longer there keeps the edited rule as a new one.
    int32_t Place = ReadUserRulesAgainIfChanged() ? FindUserRule(Game, Old) : Index;
    if (Place >= 0)
        FamousRules[Game][Place]->SetData(Name, Old.Rule, Kind, Info, true);
    else
        Place = PlaceUserRule(Game, Name, Old.Rule, Kind, Info);
    WriteUserRules();
    return Place;
}

void TLife::DeleteUserRule(TGameType Game, int32_t Index) {
    if (!IsUserRule(Game, Index)) return;
    const TFamousRule Old = *FamousRules[Game][Index];
    DeleteRule(Game, ReadUserRulesAgainIfChanged() ? FindUserRule(Game, Old) : Index);
    WriteUserRules();
}

void TLife::SaveUserRules() {
    ReadUserRulesAgainIfChanged();
    WriteUserRules();
}

void TLife::WriteUserRules() {
    std::vector<std::string> Lines = {
        "// Tessra User rules file",
        "//",
        "// Syntax:",
        "//   #GAME - one of: Life, Generations, Vote for Life, Weighted Life",
        "//   #RULE - rule expressed as a string",
        "//   #NAME - any name of the rule",
        "//   #KIND - rule nature, usu. one of: Exploding, Chaotic, Stable, Collapsing",
        "//   #INFO - the rule descrition. There is no limit of the line length.",
        "//",
        "// Found an interesting rule? Please send it to us, and it may",
        "// become one of the built-in rules of a later release.",
        "//",
    };
    for (TGameType Game = 1; Game <= GameCount; ++Game) {
        for (int32_t Place = 0; Place < FamousRuleCount[Game]; ++Place) {
            const TFamousRule& R = *FamousRules[Game][Place];
            if (!R.IsUser) continue;
            const std::vector<std::string> Entry = EntryLines(Game, R);
            Lines.push_back("//");
            Lines.insert(Lines.end(), Entry.begin(), Entry.end());
        }
        for (const std::vector<std::string>& Entry : UnlistedUserRules[Game]) {
            Lines.push_back("//");
            Lines.insert(Lines.end(), Entry.begin(), Entry.end());
        }
    }

    const fs::path Folder = UserRulesFolder();
    std::error_code Error;
    fs::create_directories(Folder, Error);
    if (Error) throw EInOutError(Folder.string(), Error);
    const fs::path Path = Folder / UserRulesName;
    const std::string Bytes = JoinTextLines(Lines);
    ReplaceFile(Path, Bytes, true);
    UserRulesStamp = {Path, Bytes.size(), HashOf(Bytes)};
}
