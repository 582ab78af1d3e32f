// RLE: a header line with the size and the rule, then runs of cells ended by "!".
#include "u_InOut.h"

#include "uKVStrings.h"
#include "u_Board.h"
#include "u_MainGlobals.h"
#include "u_TextFile.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {
// The token after the first occurrence of Name in the header, or nothing when the
// header has no such field.
bool HeaderField(const std::string& Header, const std::string& Name, const std::string& Delims,
                 std::string& Value) {
    const std::size_t P = Header.find(Name);
    if (P == std::string::npos) return false;
    int32_t Pos = static_cast<int32_t>(P + Name.size()) + 1;
    Value = NextToken(Header, Pos, Delims);
    return true;
}

// Minus half the pattern's extent: the pattern is laid around the origin.
int32_t StartOf(const std::string& Extent) {
    return -static_cast<int32_t>(std::abs(static_cast<int64_t>(StrToIntDef0(Extent))) / 2);
}

// A leading "#D" or "#C" and the blank after it are cut off a description line.
std::string DescriptionText(const std::string& L) {
    return StartsText(L, "#D") || StartsText(L, "#C") ? KeywordDescription(L) : L;
}

// A description line as written after the end mark: one that the reader would change
// (leading blanks, or a keyword that it cuts off) goes behind a "#C ", which it cuts off.
std::string WrittenDescription(const std::string& D) {
    const bool Changed =
        (!D.empty() && static_cast<unsigned char>(D[0]) <= 32) || StartsText(D, "#D") || StartsText(D, "#C");
    return Changed ? "#C " + D : D;
}

// Whether a header line comes before the end mark; only then is a line that begins
// with "#" a comment and not a run of cells.
bool HasHeader(const TTextLines& Lines) {
    for (std::string_view Raw : Lines) {
        const std::string L = Trim(Raw);
        if (L.empty() || L[0] == '#') continue;
        if (L[0] == 'x') return true;
        if (L.find('!') != std::string::npos) return false;
    }
    return false;
}

TCellState LetterState(char C) {
    switch (C) {
    case 'x':
    case 'X':
        return 2;
    case 'y':
    case 'Y':
        return 3;
    case 'z':
    case 'Z':
        return 4;
    default:
        return 1;
    }
}

bool IsLetter(char C) {
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}
} // namespace

bool TInOut::ReadRleLines() {
    const bool Commented = HasHeader(Lines);
    bool Result = false, Header = false, End = false;
    int32_t X = 0, Y = 0, X0 = 0, N = 0;
    for (std::string_view Raw : Lines) {
        const std::string L = Trim(Raw);
        if (End) {
            Description.push_back(DescriptionText(L));
            continue;
        }
        if (L.empty()) continue;
        if (L[0] == '#' || L[0] == '/') {
            // "#N name", "#O author", "#C text": the text after the keyword describes the pattern.
            // Without a header these lines, like the "//" comments of the Life formats and TSQ,
            // belong to some other format: never cells.
            if (Commented && L[0] == '#') Description.push_back(KeywordDescription(L));
            continue;
        }
        if (!Header && L[0] == 'x') {
            Header = Result = true;
            std::string Value;
            if (HeaderField(L, "x", " =,", Value)) X = X0 = StartOf(Value);
            if (HeaderField(L, "y", " =,", Value)) Y = StartOf(Value);
            if (HeaderField(L, "rules", " =", Value) || HeaderField(L, "rule", " =", Value))
                // Other programs add their board's topology after a colon ("B3/S23:T100,100").
                Rule = Value.substr(0, Value.find(':'));
            if (HeaderField(L, "fps", " =,", Value)) Speed = StrToIntDef0(Value);
            continue;
        }
        for (char C : L) {
            if (C >= '0' && C <= '9') {
                N = AddDigit(N, C);
                continue;
            }
            if (N == 0) N = 1;
            if (C == '!') {
                End = true;
                break;
            }
            if (C == '$') {
                Y = Advance(Y, N);
                X = X0;
            } else if (C == 'b' || C == 'B' || C == '.') {
                X = Advance(X, N);
            } else if (IsLetter(C)) {
                AddCells(X, Y, N, LetterState(C));
                X = Advance(X, N);
                Result = true;
            }
            N = 0;
        }
    }
    return Result;
}

void TInOut::WriteRleLines(const TRect& Rect, bool FromBoard) {
    Lines.clear();
    // An empty rectangle (Left past Right) has no extent, never a negative one.
    const int32_t W = std::max(Rect.Right - Rect.Left + 1, 0), H = std::max(Rect.Bottom - Rect.Top + 1, 0);
    std::string Header = "x = " + std::to_string(W) + ", y = " + std::to_string(H);
    const std::string Rule = Board->GetRuleString();
    // A rule with no number at all ("/") is written in the notation with the letters,
    // as a bare slash would read back as no rule.
    if (Rule != "23/3")
        Header += ", rule = " + (Rule.find_first_not_of('/') == std::string::npos ? "B/S" : Rule);
    Lines.push_back(Header);

    enum class TKind { RowEnd, Empty, Live };
    std::string Line;
    int32_t RowEnds = 0, Empties = 0, Lives = 0;
    for (int32_t Y = Rect.Top; Y <= Rect.Bottom; ++Y) {
        TKind P = TKind::RowEnd;
        for (int32_t X = Rect.Left; X <= Rect.Right; ++X) {
            if (WrittenCell(Rect, FromBoard, X, Y) != 0) {
                if (P != TKind::Live) {
                    AppendRun(Line, "", '$', RowEnds);
                    AppendRun(Line, "", 'b', Empties);
                }
                ++Lives;
                P = TKind::Live;
            } else {
                if (P == TKind::Live) AppendRun(Line, "", 'o', Lives);
                ++Empties;
                P = TKind::Empty;
            }
        }
        if (P == TKind::Live) AppendRun(Line, "", 'o', Lives);
        Empties = Lives = 0;
        ++RowEnds;
    }
    Lines.push_back(Line + "!");
    for (const std::string& D : WrittenDescriptionLines())
        Lines.push_back(WrittenDescription(D));
}
