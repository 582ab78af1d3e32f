/*
 * Pins down the string helpers by direct checks and by tables of input and expected result, whose
 * loops print the case that failed. Positions are 1-based and passed by reference, so the two
 * token tests check both the returned token and where Pos ends up. A failed search or an
 * unreadable number shows as an empty string or a 0, not as an exception.
 */
#include "uKVStrings.h"

#include <gtest/gtest.h>

#include <string>

TEST(StartsText, IgnoresCaseAndRejectsAnEmptyPrefix) {
    EXPECT_TRUE(StartsText("#life 1.05", "#Life 1.05"));
    EXPECT_TRUE(StartsText("x = 3", "x"));
    EXPECT_TRUE(StartsText("#RULE 23/3", "#rule"));
    EXPECT_FALSE(StartsText("x = 3", ""));
    EXPECT_FALSE(StartsText("#Lif", "#Life"));
    EXPECT_FALSE(StartsText(" #Life", "#Life"));
}

// A token ends at a delimiter and Pos is left on it: "23/3" from 1 gives "23" and 3. The next call
// skips that delimiter, gives "3" and leaves Pos at 5, one past the end. A start below 1 gives
// nothing and keeps Pos.
TEST(NextToken, WalksThroughTheTokens) {
    struct TCase {
        std::string Text;
        int32_t Pos;
        std::string Delims;
        std::string Token;
        int32_t NewPos;
    };
    const TCase Cases[] = {
        {"23/3", 1, "/", "23", 3},    {"23/3", 3, "/", "3", 5},
        {"23/3", 0, "/", "", 0},      {"23/3", -2, "/", "", -2},
        {"/3", 1, "/", "3", 3},       {"23/3", 5, "/", "", 5}, // beyond the end: Pos stays
        {"23//", 3, "/", "", 5},                               // only delimiters left: Pos runs past the end
        {"a, b;c", 2, ", ;", "b", 5}, {"", 1, "/", "", 1},
        {"abc", 1, "", "abc", 4},
    };
    for (const TCase& C : Cases) {
        int32_t Pos = C.Pos;
        EXPECT_EQ(NextToken(C.Text, Pos, C.Delims), C.Token) << C.Text << " from " << C.Pos;
        EXPECT_EQ(Pos, C.NewPos) << C.Text << " from " << C.Pos;
    }
}

// A start below 1 counts as 1, so -3 finds "NW1" at position 1. A miss sets Pos to 0, which no
// found token can have.
TEST(FindKeyToken, FindsTheTokenThatStartsWithTheKey) {
    struct TCase {
        std::string Text, Key;
        int32_t Pos;
        std::string Token;
        int32_t NewPos;
    };
    const TCase Cases[] = {
        {"NW1,NN2,ME0", "NN", 1, "NN2", 5},
        {"NW1,NN2,ME0", "SE", 1, "", 0},
        {"NW1,NN2,ME0", "NW", -3, "NW1", 1},
        {"NW1,NN2,ME0", "ME", 9, "ME0", 9},
        {"NW1,NN2,ME0", "NW", 2, "", 0},
        {"NW1,NN2,ME0", "nn", 1, "", 0},  // letter case counts
        {"RS3,RS,RS5", "RS", 2, "RS", 5}, // a key with no value
        {"A,B,C", "A,B", 1, "A,B", 1},    // a delimiter inside the key does not end it
        {"NW1", "", 1, "", 0},            // an empty key is never found
        {"NW1", "NW", 4, "", 0},
    };
    for (const TCase& C : Cases) {
        int32_t Pos = C.Pos;
        EXPECT_EQ(FindKeyToken(C.Text, C.Key, ",", Pos), C.Token) << C.Text << " key " << C.Key;
        EXPECT_EQ(Pos, C.NewPos) << C.Text << " key " << C.Key;
    }
}

// Hexadecimal is read as 32 bits and takes no sign: $FFFFFFFF is -1, while the decimal 4294967295
// is out of range and gives 0. The lowest value is written as a subtraction because 2147483648
// itself does not fit an int32_t.
TEST(StrToIntDef0, ReadsWholeNumbersOnly) {
    struct TCase {
        std::string Text;
        int32_t Value;
    };
    const TCase Cases[] = {
        {"0x1A", 26},
        {"X1a", 26},
        {"x1A", 26},
        {"0X1a", 26},
        {"$1a", 26},
        {"+12", 12},
        {"   12", 12},
        {"-12", -12},
        {"007", 7},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"$000000001", 1},
        {"-2147483648", -2147483647 - 1},
        {"2147483647", 2147483647},
        {"12 ", 0},
        {"1 2", 0},
        {"12a", 0},
        {"-", 0},
        {"+", 0},
        {"$", 0},
        {"0x", 0},
        {"-$C", 0},
        {"+0x5", 0},
        {"00x5", 0},
        {"- 5", 0},
        {"\t5", 0}, // only spaces may lead
        {"", 0},
        {"   ", 0},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"4294967295", 0},
        {"$100000000", 0},
        {"99999999999999999999999", 0},
        {"$G", 0},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(StrToIntDef0(C.Text), C.Value) << '"' << C.Text << '"';
}

// The search goes on behind the inserted text: in "aabb" the "ab" becomes "b", giving "abb", and
// the "ab" newly formed at the front stays.
TEST(ReplaceAll, ReplacesOccurrencesAfterTheInsertedText) {
    const std::string Escaped = "one\\n\\ntwo\\n";
    const std::string Broken = "one\r\n\r\ntwo\r\n";
    EXPECT_EQ(ReplaceAll("\\n", "\r\n", Escaped), Broken);
    EXPECT_EQ(ReplaceAll("\r\n", "\\n", Broken), Escaped);

    struct TCase {
        std::string Old, New, Text, Result;
    };
    const TCase Cases[] = {
        {"a", "aa", "aaa", "aaaa"}, // the inserted text holds the pattern: stop
        {"ab", "b", "aabb", "abb"}, // the inserted text forms the pattern with the text before it
        {"x", "yz", "axbxc", "ayzbyzc"}, {"x", "", "xxx", ""},     {"q", "r", "abc", "abc"},
        {"", "r", "abc", "abc"},         {"abc", "d", "ab", "ab"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ReplaceAll(C.Old, C.New, C.Text), C.Result) << C.Text;
}

// Asking for more than the text holds gives an empty string, not the whole text.
TEST(RightStr, TakesTheEndOrNothing) {
    EXPECT_EQ(RightStr("abc", 2), "bc");
    EXPECT_EQ(RightStr("abc", 3), "abc");
    EXPECT_EQ(RightStr("abc", 4), "");
    EXPECT_EQ(RightStr("abc", 0), "");
    EXPECT_EQ(RightStr("abc", -1), "");
}
