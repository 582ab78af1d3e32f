/*
 * Checks that SplitTextLines accepts CR, LF and CR LF mixed in one text and stops at byte 26.
 */
#include "u_TextFile.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

TEST(TextFileLines, EveryLineEndEndsALineWhereverItStands) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        Lines Expected;
    };
    const TCase Cases[] = {
        // A file saved here, with lines added by a script or another editor.
        {"crlf head, lf lines below", "#Life 1.05\r\n#N\r\n**\n*.*\n", {"#Life 1.05", "#N", "**", "*.*"}},
        {"lf head, crlf lines below", "a\nb\r\nc\r\n", {"a", "b", "c"}},
        {"all three in turn", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"lf cr is two line ends", "a\n\rb", {"a", "", "b"}},
        {"cr cr lf", "a\r\r\nb", {"a", "", "b"}},
        {"empty lines of each kind", "\n\r\n\r", {"", "", ""}},
        {"one line end at the very end adds no line", "a\r\n", {"a"}},
        {"byte 26 ends the text", "a\nb\x1a\nc\n", {"a", "b"}},
    };
    // CR directly followed by LF is one line end, so "a\r\r\nb" has two and gives an empty line
    // between; a last line without an end, like "d", still counts.
    for (const TCase& C : Cases)
        EXPECT_EQ(SplitTextLines(C.Bytes), C.Expected) << C.Name;
}
