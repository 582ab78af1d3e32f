// Text routines shared by the rule parser, the user rules file, the pattern readers,
// the settings dialog and the undo list. Texts are byte strings; positions count
// from 1, and 0 means that nothing was found.
#pragma once

#include <cstdint>
#include <string>

// Text begins with Prefix, letter case ignored; an empty Prefix never matches.
bool StartsText(const std::string& Text, const std::string& Prefix);

// The next run of characters not in Delims at or after Pos, leading delimiters skipped.
// Pos moves to the delimiter that ended the token, or past the end; a Pos of 0 or less,
// or beyond the end, gives an empty token and stays as it was.
std::string NextToken(const std::string& Text, int32_t& Pos, const std::string& Delims);

// The token that begins with Key (letter case respected) at or after Pos, up to the next
// character of Delims after the key. Pos becomes the token's position, or 0 when there is none.
std::string FindKeyToken(const std::string& Text, const std::string& Key, const std::string& Delims,
                         int32_t& Pos);

// The integer that Text spells as a whole, or 0: leading spaces, then a signed decimal number
// in 32 bits, or an unsigned hexadecimal one after "$", "x", "X", "0x" or "0X" (up to FFFFFFFF,
// taken as two's complement); nothing may follow the digits.
int32_t StrToIntDef0(const std::string& Text);

// Text with every occurrence of OldPattern replaced by NewPattern, as long as each one lies
// after the text inserted before it; an occurrence formed with the inserted text stops the
// replacement, so a NewPattern that holds OldPattern cannot loop.
std::string ReplaceAll(const std::string& OldPattern, const std::string& NewPattern, const std::string& Text);

// The last Count characters of Text; empty when Count is 0 or less or longer than Text.
std::string RightStr(const std::string& Text, int32_t Count);
