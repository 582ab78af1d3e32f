// The program's own formats: TVX (current) and TSQ (older), and the run routines
// that the TVX and RLE writers share.
#include "u_InOut.h"

#include "uKVStrings.h"
#include "u_Board.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_MainServices.h"
#include "u_Selection.h"
#include "u_TextFile.h"

#include <array>
#include <string>

namespace {
constexpr std::size_t RunLineLength = 70;
const std::string TvxBodyPrefix = "#L ";

bool IsStateLetter(char C) {
    return C >= 'A' && C <= 'H';
}
} // namespace

// A run of two is written as the doubled character, as short as "2A"; from three on the number
// comes first, as in "3A". A count of zero or less gives no text.
std::string TInOut::FormatRun(int32_t Count, char Ch) {
    if (Count <= 0) return "";
    if (Count == 1) return std::string(1, Ch);
    if (Count == 2) return std::string(2, Ch);
    return std::to_string(Count) + Ch;
}

// Adds a run to Line, first moving Line to Lines when the run would take it past 70 characters, so
// a count and its letter stay on one line. The prefix is not part of the 70. Count is the caller's
// own counter and is zeroed once written; the last partial Line is left for the caller to push.
void TInOut::AppendRun(std::string& Line, const std::string& Prefix, char Ch, int32_t& Count) {
    if (Count <= 0) return;
    const std::string T = FormatRun(Count, Ch);
    if (Line.size() + T.size() > RunLineLength) {
        Lines.push_back(Prefix + Line);
        Line.clear();
    }
    Line += T;
    Count = 0;
}

bool TInOut::ReadTvxLines() {
    const int64_t Start = CellsSeen;
    // Position and count live outside the loop because the cells run on over several "#L" lines: a
    // line break is not a row end, only "$" is.
    int32_t X = 0, Y = 0, N = 0;
    for (std::string_view Raw : Lines) {
        const std::string L = Trim(Raw);
        if (L.empty()) continue;
        if (StartsText(L, "#N")) {
            GameType = gtLife;
            Rule = "23/3";
        } else if (StartsText(L, "#RULE")) {
            Rule = TextFrom(L, 6);
        } else if (StartsText(L, "#GAME")) {
            // Life is set first, so a game name that matches none of the four reads as Life.
            GameType = gtLife;
            for (TGameType T : {gtLife, gtGenerations, gtVoteForLife, gtWeightedLife})
                if (StartsText(L, "#GAME " + TLife::GameName(T))) {
                    GameType = T;
                    break;
                }
        } else if (StartsText(L, "#D")) {
            Description.push_back(KeywordDescription(L));
        } else if (StartsText(L, "#BOARD")) {
            const std::string S = TextFrom(L, 7);
            const std::size_t P = S.find('x');
            if (P != std::string::npos) {
                BoardWidth = StrToIntDef0(S.substr(0, P));
                BoardHeight = StrToIntDef0(S.substr(P + 1, 10));
            }
        } else if (StartsText(L, "#SPEED")) {
            Speed = StrToIntDef0(TextFrom(L, 7));
        } else if (StartsText(L, "#WRAP")) {
            Wrap = StrToIntDef0(TextFrom(L, 6));
        } else if (StartsText(L, "#CCOLORS")) {
            CColors = StrToIntDef0(TextFrom(L, 9));
        } else if (StartsText(L, "#L")) {
            for (char C : TextFrom(L, 3)) {
                if (C >= '0' && C <= '9') {
                    N = AddDigit(N, C);
                    continue;
                }
                if (N == 0) N = 1;
                // "3$" goes down three rows and back to column 0, which leaves two empty rows
                // between.
                if (C == '$') {
                    Y = Advance(Y, N);
                    X = 0;
                } else if (C == '.' || C == 'b') {
                    X = Advance(X, N);
                } else if (IsStateLetter(C)) {
                    // The letter gives the state, "A" for 1 up to "H" for 8.
                    AddCells(X, Y, N, static_cast<TCellState>(C - 'A' + 1));
                    X = Advance(X, N);
                }
                N = 0;
            }
        }
    }
    return CellsSeen > Start;
}

// Runs are held back as counters until a later live cell needs them, so trailing empty cells and
// rows are not written. The rows "AA.B", "...." and ".C" become "AA.B$$.C".
void TInOut::WriteTvxLines(const TRect& Rect, bool FromBoard) {
    Lines.clear();
    Lines.push_back("#Tessra 1.0");
    Lines.push_back("#GAME " + TLife::GameName(Life->GameType));
    Lines.push_back("#RULE " + Board->GetRuleString());
    if (SaveBSize) {
        const std::string Size = std::to_string(Board->GetSize());
        Lines.push_back("#BOARD " + Size + "x" + Size);
    }
    if (SaveSpeed) Lines.push_back("#SPEED " + std::to_string(MainForm().GetInterval()));
    if (SaveWrap) Lines.push_back(std::string("#WRAP ") + (Board->Wrap ? "1" : "0"));
    if (SaveCColors) Lines.push_back("#CCOLORS " + std::to_string(Board->MaxColors));
    for (const std::string& D : WrittenDescriptionLines())
        Lines.push_back("#D " + D);

    std::string Line;
    int32_t RowEnds = 0, Empties = 0;
    std::array<int32_t, 8> States{}; // the run of each letter "A" to "H"
    for (int32_t Y = Rect.Top; Y <= Rect.Bottom; ++Y) {
        // "$" equals no cell character, so the first live cell of a row takes the branch that
        // writes the pending row ends.
        char P = '$';
        for (int32_t X = Rect.Left; X <= Rect.Right; ++X) {
            const TCellState S = WrittenCell(Rect, FromBoard, X, Y);
            const char C = S == 0 ? '.' : static_cast<char>('A' + S - 1);
            if (C == '.') {
                // An empty cell closes the live run before it but is itself only counted.
                if (IsStateLetter(P)) AppendRun(Line, TvxBodyPrefix, P, States[P - 'A']);
                ++Empties;
            } else if (C != P) {
                // Row ends must come before the empties, which belong to the present row; the
                // reader sets X to 0 at "$" and would lose a gap written earlier. Runs of other
                // letters follow, for a change such as "A" to "B" with no gap.
                AppendRun(Line, TvxBodyPrefix, '$', RowEnds);
                AppendRun(Line, TvxBodyPrefix, '.', Empties);
                for (char K = 'A'; K <= 'H'; ++K)
                    if (K != C) AppendRun(Line, TvxBodyPrefix, K, States[K - 'A']);
                ++States[C - 'A'];
            } else {
                ++States[C - 'A'];
            }
            P = C;
        }
        if (IsStateLetter(P)) AppendRun(Line, TvxBodyPrefix, P, States[P - 'A']);
        // Empties left at this point lie right of the row's last live cell and are dropped; the
        // row end is kept until another live cell follows.
        Empties = 0;
        States.fill(0);
        ++RowEnds;
    }
    Lines.push_back(TvxBodyPrefix + Line);
}

bool TInOut::ReadTsqLines() {
    const int64_t Start = CellsSeen;
    for (std::string_view Raw : Lines) {
        const std::string L = Trim(Raw);
        if (L.empty() || L.compare(0, 2, "//") == 0 || L[0] == '#') continue;
        const std::size_t P = L.find(',');
        if (P == std::string::npos || P == 0) continue;
        // TSQ puts the row first: "5,12" is the cell at X = 12, Y = 5. The writer below uses the
        // same order, and the two must change together.
        AddCell(StrToIntDef0(L.substr(P + 1, 100)), StrToIntDef0(L.substr(0, P)), 1);
    }
    return CellsSeen > Start;
}

void TInOut::WriteTsqLines(const TRect& Rect) {
    Lines.clear();
    Lines.push_back("// Pallum data file");
    Lines.push_back(std::string("// Tessra v.") + TESSRA_SHORT_VERSION);
    for (int32_t X = Rect.Left; X <= Rect.Right; ++X)
        for (int32_t Y = Rect.Top; Y <= Rect.Bottom; ++Y)
            if (Board->GetCell(X, Y) != 0) Lines.push_back(std::to_string(Y) + "," + std::to_string(X));
}
