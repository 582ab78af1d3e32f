// The user rules file "User.rul": groups of keyword lines, one per user rule.
#include "u_Life.h"

#include "MessageBox.h"
#include "uKVStrings.h"
#include "u_IOError.h"
#include "u_MainServices.h"
#include "u_ReplaceFile.h"
#include "u_TextFile.h"

#include <filesystem>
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

struct TPendingRule {
    TGameType Game = gtLife;
    std::string Name, Rule, Kind, Info;
    bool HasRuleLine = false; // a "#RULE" line was read, an empty one too
};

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
} // namespace

void TLife::LoadUserRules() {
    const fs::path Path = UserRulesToRead();
    if (Path.empty()) return;
    std::vector<std::string> Lines;
    try {
        Lines = ReadTextFileLines(Path);
    } catch (const std::exception& Error) {
        // Start-up goes on with the built-in rules.
        ShowMessageBox(std::string("The user rules file could not be read.\n") + Error.what(), "User rules",
                       TMsgIcon::Error, TMsgButtons::Ok);
        return;
    }

    TPendingRule Pending;
    // An entry without a rule text is dropped with its texts, which would else go to
    // the next entry; texts before any "#RULE" line still belong to the entry that follows.
    const auto Flush = [&] {
        if (!Pending.HasRuleLine) return;
        if (!Pending.Rule.empty())
            AddRule(Pending.Game, Pending.Name, Pending.Rule, Pending.Kind, WithLineBreaks(Pending.Info),
                    true);
        Pending = TPendingRule();
    };
    for (const std::string& Line : Lines) {
        const auto Value = [&] { return Trim(Line.substr(5)); };
        if (StartsText(Line, "#GAME")) {
            Flush();
            Pending.Game = GameOfLine(Line);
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
        }
    }
    Flush();
}

void TLife::SaveUserRules() const {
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
    for (TGameType Game = 1; Game <= GameCount; ++Game)
        for (int32_t Place = 0; Place < FamousRuleCount[Game]; ++Place) {
            const TFamousRule& R = *FamousRules[Game][Place];
            if (!R.IsUser) continue;
            Lines.insert(Lines.end(), {"//", "#GAME " + GameName(Game), "#RULE " + R.Rule, "#NAME " + R.Name,
                                       "#KIND " + R.Kind, "#INFO " + OneLine(R.Info)});
        }

    const fs::path Folder = UserRulesFolder();
    std::error_code Error;
    fs::create_directories(Folder, Error);
    if (Error) throw EInOutError(Folder.string(), Error);
    ReplaceFile(Folder / UserRulesName, JoinTextLines(Lines), true);
}
