// Life 1.05 (rows of characters in blocks placed by "#P") and Life 1.06 (one line
// per live cell). Neither keeps states: cells are read as live and written as live.
#include "u_InOut.h"

#include "uKVStrings.h"
#include "u_Board.h"
#include "u_MainGlobals.h"
#include "u_TextFile.h"

#include <string>

namespace {
bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}
} // namespace

// The default rule gets the short "#N", which the readers turn back into "23/3"; another rule is
// spelled out after "#R".
std::string TInOut::RuleLine() {
    const std::string Rule = Board->GetRuleString();
    return Rule == "23/3" ? "#N" : "#R " + Rule;
}

bool TInOut::ReadLife105Lines() {
    // Success means that CellsSeen grew during this call, so a text with only a rule or a
    // description counts as not read.
    const int64_t Start = CellsSeen;
    int32_t PX = 0, PY = 0, R = 0;
    for (std::string_view Raw : Lines) {
        const std::string L = Trim(Raw);
        if (L.empty()) continue;
        if (L[0] == '!' || L[0] == '#' || L[0] == '/') {
            if (StartsText(L, "#P")) {
                // Rows count from the top of their own block, so each "#P" restarts R. With "#P -2
                // -1" the split gives PX = -2 and PY = -1; without a second number the previous
                // corner stays in force.
                R = 0;
                const std::string S = Trim(TextFrom(L, 3));
                const std::size_t P = S.find(' ');
                if (P != std::string::npos) {
                    PX = StrToIntDef0(S.substr(0, P));
                    PY = StrToIntDef0(S.substr(P + 1));
                }
            } else if (StartsText(L, "#N")) {
                Rule = "23/3";
            } else if (StartsText(L, "#R")) {
                Rule = TextFrom(L, 3);
            } else if (StartsText(L, "#S")) {
                Speed = StrToIntDef0(TextFrom(L, 3));
            } else if (StartsText(L, "#D") || StartsText(L, "#C")) {
                Description.push_back(KeywordDescription(L));
            } else if (L[0] == '!') {
                // A comment of the plain text format: "!Name: Glider", or "! text" with a blank
                // after the mark that is no part of the text.
                Description.push_back(TextFrom(L, L.size() > 1 && L[1] == ' ' ? 3 : 2));
            }
            continue;
        }
        // C is the column in the block and N the count read so far, where 0 means none was given
        // and stands for one cell. "3*2.*" puts live cells in columns 0 to 2 and in column 5.
        int32_t C = 0, N = 0;
        for (char Ch : L) {
            if (IsDigit(Ch)) {
                N = AddDigit(N, Ch);
                continue;
            }
            if (N == 0) N = 1;
            if (Ch == '*' || Ch == 'O' || Ch == 'o') AddCells(Advance(PX, C), Advance(PY, R), N, 1);
            C = Advance(C, N);
            N = 0;
        }
        // Only a line of cells moves down a row; blank and comment lines have left the loop body
        // before this.
        R = Advance(R, 1);
    }
    return CellsSeen > Start;
}

bool TInOut::ReadLife106Lines() {
    const int64_t Start = CellsSeen;
    for (std::string_view Raw : Lines) {
        const std::string L = Trim(Raw);
        if (L.empty()) continue;
        // Lines that begin with "*" or "." are rows of the 1.05 kind, not coordinates, so they are
        // passed over.
        if (L[0] == '#' || L[0] == '*' || L[0] == '.' || L[0] == '/') {
            if (StartsText(L, "#N"))
                Rule = "23/3";
            else if (StartsText(L, "#R"))
                Rule = TextFrom(L, 3);
            else if (StartsText(L, "#S"))
                Speed = StrToIntDef0(TextFrom(L, 3));
            else if (StartsText(L, "#D") || StartsText(L, "#C"))
                Description.push_back(KeywordDescription(L));
            continue;
        }
        const std::size_t P = L.find(' ');
        if (P == std::string::npos || P == 0) continue;
        // Cells off the present board are kept: the pattern is laid out like any other.
        AddCell(StrToIntDef0(L.substr(0, P)), StrToIntDef0(L.substr(P + 1, 100)), 1);
    }
    return CellsSeen > Start;
}

// No "#P" is written, so the rectangle's top left corner reads back as 0,0. The 1.06 writer keeps
// the board's coordinates instead.
void TInOut::WriteLife105Lines(const TRect& Rect, bool FromBoard) {
    Lines.clear();
    Lines.push_back("#Life 1.05");
    Lines.push_back(RuleLine());
    for (const std::string& D : WrittenDescriptionLines())
        Lines.push_back("#D " + D);
    for (int32_t Y = Rect.Top; Y <= Rect.Bottom; ++Y) {
        std::string Row;
        for (int32_t X = Rect.Left; X <= Rect.Right; ++X)
            Row += WrittenCell(Rect, FromBoard, X, Y) != 0 ? '*' : '.';
        // Dead cells at the end of a row carry nothing: ".*.." has its last live cell at index 1
        // and is cut to ".*". A row with no live cell is cut to nothing.
        const std::size_t Last = Row.find_last_not_of('.');
        Row.erase(Last == std::string::npos ? 0 : Last + 1);
        // The reader skips a blank line without counting a row, so an empty row needs one "." or
        // the rows below it would move up.
        Lines.push_back(Row.empty() ? "." : Row);
    }
}

void TInOut::WriteLife106Lines(const TRect& Rect) {
    Lines.clear();
    Lines.push_back("#Life 1.06");
    Lines.push_back(RuleLine());
    for (int32_t X = Rect.Left; X <= Rect.Right; ++X)
        for (int32_t Y = Rect.Top; Y <= Rect.Bottom; ++Y)
            if (Board->GetCell(X, Y) != 0) Lines.push_back(std::to_string(X) + " " + std::to_string(Y));
}
