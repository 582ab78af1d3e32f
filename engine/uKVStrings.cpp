/*
 * Scans and converts byte strings without keeping any state: a caller walks through a text by
 * handing its own Pos back to NextToken or FindKeyToken. Those positions count from 1 while
 * std::string counts from 0, so both routines shift by one on the way in and out. Input that does
 * not fit gives an empty string, 0 or false instead of an exception. Numbers go through one digit
 * reader, which serves both decimal and hexadecimal.
 */
#include "uKVStrings.h"

#include <cstddef>

namespace {
// Independent of the locale; bytes outside a..z, those of UTF-8 sequences included, stay as they
// are.
char UpperAscii(char C) {
    return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
}

bool IsDelim(char C, const std::string& Delims) {
    return Delims.find(C) != std::string::npos;
}

// Also used for decimal digits: ReadDigits refuses "a" in base 10 because its value 10 is not
// below the base.
int HexValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// Reads the digits from I to the end in Base; false when there are none, one is not a
// digit of Base, or the value passes Limit.
bool ReadDigits(const std::string& Text, std::size_t I, int Base, uint64_t Limit, uint64_t& Value) {
    if (I >= Text.size()) return false;
    Value = 0;
    for (; I < Text.size(); ++I) {
        const int D = HexValue(Text[I]);
        if (D < 0 || D >= Base) return false;
        // Limit is tested after every digit, so Value is at most 0xFFFFFFFF before the next
        // multiplication and cannot overflow 64 bits.
        Value = Value * Base + D;
        if (Value > Limit) return false;
    }
    return true;
}
} // namespace

bool StartsText(const std::string& Text, const std::string& Prefix) {
    if (Prefix.empty() || Prefix.size() > Text.size()) return false;
    for (std::size_t I = 0; I < Prefix.size(); ++I)
        if (UpperAscii(Text[I]) != UpperAscii(Prefix[I])) return false;
    return true;
}

std::string NextToken(const std::string& Text, int32_t& Pos, const std::string& Delims) {
    const int32_t Length = static_cast<int32_t>(Text.size());
    if (Pos <= 0 || Pos > Length) return {};
    int32_t I = Pos;
    // With Text "a, b", Delims ", " and Pos 2, the comma and the space are skipped, "b" is
    // returned and Pos becomes 5, past the end. The next call then returns an empty token.
    while (I <= Length && IsDelim(Text[I - 1], Delims))
        ++I;
    const int32_t Start = I;
    while (I <= Length && !IsDelim(Text[I - 1], Delims))
        ++I;
    Pos = I;
    return Text.substr(Start - 1, I - Start);
}

std::string FindKeyToken(const std::string& Text, const std::string& Key, const std::string& Delims,
                         int32_t& Pos) {
    if (Pos <= 0) Pos = 1;
    const std::size_t Found = (Key.empty() || static_cast<std::size_t>(Pos) > Text.size())
                                  ? std::string::npos
                                  : Text.find(Key, Pos - 1);
    if (Found == std::string::npos) {
        Pos = 0;
        return {};
    }
    // Delimiters count only after the key, so a key may hold a delimiter character.
    std::size_t End = Found + Key.size();
    while (End < Text.size() && !IsDelim(Text[End], Delims))
        ++End;
    // Looking for "S" in "B3/S23" with "/" as delimiter gives "S23" and Pos 4. Pos stays on the
    // token, so a caller that wants the next one must move it on first.
    Pos = static_cast<int32_t>(Found) + 1;
    return Text.substr(Found, End - Found);
}

int32_t StrToIntDef0(const std::string& Text) {
    std::size_t I = 0;
    while (I < Text.size() && Text[I] == ' ')
        ++I;
    if (I >= Text.size()) return 0;
    uint64_t Value = 0;
    const char First = Text[I];
    if (First == '$' || First == 'x' || First == 'X' ||
        (First == '0' && I + 1 < Text.size() && (Text[I + 1] == 'x' || Text[I + 1] == 'X'))) {
        const std::size_t Digits = I + (First == '0' ? 2 : 1);
        if (!ReadDigits(Text, Digits, 16, 0xFFFFFFFFull, Value)) return 0;
        // "$FFFFFFFF" becomes -1.
        return static_cast<int32_t>(static_cast<uint32_t>(Value));
    }
    const bool Negative = First == '-';
    if (First == '-' || First == '+') ++I;
    // The negative range reaches one further, to -2147483648. The sign is applied in 64 bits,
    // where 2147483648 can still be negated.
    if (!ReadDigits(Text, I, 10, Negative ? 2147483648ull : 2147483647ull, Value)) return 0;
    return static_cast<int32_t>(Negative ? -static_cast<int64_t>(Value) : static_cast<int64_t>(Value));
}

std::string ReplaceAll(const std::string& OldPattern, const std::string& NewPattern,
                       const std::string& Text) {
    if (OldPattern.empty()) return Text;
    std::string W = Text;
    std::size_t P = W.find(OldPattern);
    while (P != std::string::npos) {
        W.replace(P, OldPattern.size(), NewPattern);
        const std::size_t E = P + NewPattern.size();
        // P held the first occurrence, so none can start before P - |OldPattern| + 1: searching
        // from there finds the same first occurrence as a search from the start of W.
        const std::size_t From = P + 1 > OldPattern.size() ? P + 1 - OldPattern.size() : 0;
        const std::size_t Q = W.find(OldPattern, From);
        // An occurrence before E uses inserted text. Replacing "ab" by "b" in "aab" gives "ab",
        // whose match at 0 lies before E = 2, so the result stays "ab".
        if (Q == std::string::npos || Q < E) break;
        P = Q;
    }
    return W;
}

std::string RightStr(const std::string& Text, int32_t Count) {
    if (Count <= 0 || static_cast<std::size_t>(Count) > Text.size()) return {};
    return Text.substr(Text.size() - Count);
}
