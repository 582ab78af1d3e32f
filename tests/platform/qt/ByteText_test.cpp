/*
 * Checks the conversion from stored bytes to shown text and back through one table of cases.
 * TextOfBytes picks the reading from the bytes alone, while BytesOfText also receives the original
 * bytes, because they decide which encoding the edited text goes back to.
 */
#include "ByteText.h"

#include <gtest/gtest.h>

#include <string>

// Single-byte texts are Windows-1252: shown with its characters and written back in it,
// as long as it holds every character; UTF-8 texts stay UTF-8.
TEST(ByteText, SingleByteTextsAreWindows1252BothWays) {
    struct TCase {
        const char* What;
        std::string Bytes;
        QString Shown;
        QString Typed; // null: left as shown
        std::string Written;
    };
    const QString Quoted = QString::fromUtf8("\u201cQuoted\u201d \u2013 \u20ac5\u2026 \u0152uvre \u2122");
    // Literals are split after \x80 because a hex escape swallows every hex digit that follows, so
    // the 5 would become part of it.
    const TCase Cases[] = {
        {"the quotes, dashes, euro sign and ellipsis",
         "\x93Quoted\x94 \x96 \x80"
         "5\x85 \x8cuvre \x99",
         Quoted, QString(),
         "\x93Quoted\x94 \x96 \x80"
         "5\x85 \x8cuvre \x99"},
        {"a character typed that the code page holds keeps the rest single-byte",
         "\x93Quoted\x94 \x96 \x80"
         "5\x85 \x8cuvre \x99",
         Quoted, Quoted + QString::fromUtf8(" \u00e9\u201e"),
         "\x93Quoted\x94 \x96 \x80"
         "5\x85 \x8cuvre \x99 \xe9\x84"},
        {"the five unassigned bytes are kept as they are", "a\x81\x8d\x8f\x90\x9dz",
         QString::fromUtf8("a\u0081\u008d\u008f\u0090\u009dz"), QString(), "a\x81\x8d\x8f\x90\x9dz"},
        {"Latin 1 above 0x9F as before", "caf\xe9", QString::fromUtf8("caf\u00e9"), QString(), "caf\xe9"},
        {"a character the code page lacks makes it UTF-8", "caf\xe9 \x80",
         QString::fromUtf8("caf\u00e9 \u20ac"), QString::fromUtf8("caf\u00e9 \u20ac \u2713"),
         "caf\xc3\xa9 \xe2\x82\xac \xe2\x9c\x93"},
        {"a control character that stands for a code page byte makes it UTF-8", "\x93",
         QString::fromUtf8("\u201c"), QString::fromUtf8("\u201c\u0093"), "\xe2\x80\x9c\xc2\x93"},
        {"UTF-8 stays UTF-8", "\xe2\x80\x9c\xc3\xa9", QString::fromUtf8("\u201c\u00e9"),
         QString::fromUtf8("\u201c\u00e9!"), "\xe2\x80\x9c\xc3\xa9!"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        EXPECT_EQ(TextOfBytes(Case.Bytes), Case.Shown);
        // A null Typed means no edit, and the round trip must then return the original bytes. With
        // an edit, one character outside the code page converts the whole text: the é stored as E9
        // is written as C3 A9 once ✓ is added.
        const QString Edited = Case.Typed.isNull() ? TextOfBytes(Case.Bytes) : Case.Typed;
        EXPECT_EQ(BytesOfText(Edited, Case.Bytes), Case.Written);
    }
}
