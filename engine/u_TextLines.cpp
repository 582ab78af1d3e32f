/*
 * Keeps lines as one byte buffer and finds their ends only while an iterator walks it. The
 * iterators and the views they give point into that buffer, so a change to it can leave them
 * dangling.
 */
#include "u_TextLines.h"

#include <algorithm>

namespace {
bool IsLineEnd(char C) {
    return C == '\r' || C == '\n';
}
} // namespace

TTextLines::TIterator::TIterator(std::string_view Text, std::size_t Start) : Text(Text), Start(Start) {
    // With no line end left, find_first_of gives npos, and min makes the line run to the end of
    // the text.
    End = std::min(Text.find_first_of("\r\n", Start), Text.size());
}

TTextLines::TIterator& TTextLines::TIterator::operator++() {
    std::size_t Next = End;
    if (Next < Text.size()) {
        ++Next;
        // A CR LF pair is stepped over as one end: "a\r\n\nb" gives "a", an empty line and "b".
        if (Text[End] == '\r' && Next < Text.size() && Text[Next] == '\n') ++Next;
    }
    *this = TIterator(Text, Next);
    return *this;
}

TTextLines::TIterator TTextLines::TIterator::operator++(int) {
    TIterator Before = *this;
    ++*this;
    return Before;
}

TTextLines::TTextLines(std::initializer_list<std::string_view> Lines) {
    for (std::string_view Line : Lines)
        push_back(Line);
}

TTextLines::TTextLines(const std::vector<std::string>& Lines) {
    for (const std::string& Line : Lines)
        push_back(Line);
}

TTextLines TTextLines::FromText(std::string Text) {
    TTextLines Lines;
    Lines.Bytes = std::move(Text);
    return Lines;
}

// After FromText("a"), adding "b" leaves "a\nb\n".
void TTextLines::push_back(std::string_view Line) {
    // A text taken as it is may lack the line end of its last line.
    if (!Bytes.empty() && !IsLineEnd(Bytes.back())) Bytes += '\n';
    Bytes += Line;
    Bytes += '\n';
}

void TTextLines::DropLeadingEmptyLines() {
    const auto First = std::find_if(begin(), end(), [](std::string_view L) { return !L.empty(); });
    // The view's data pointer lies inside Bytes, so the difference is the count of bytes to drop:
    // 3 for "\n\r\nab".
    Bytes.erase(0, First == end() ? Bytes.size() : static_cast<std::size_t>((*First).data() - Bytes.data()));
}

std::string TTextLines::Joined() const {
    std::string Text;
    Text.reserve(Bytes.size() + Bytes.size() / 8);
    for (std::string_view Line : *this) {
        Text += Line;
        Text += "\r\n";
    }
    return Text;
}

bool operator==(const TTextLines& Lines, const std::vector<std::string>& Other) {
    auto O = Other.begin();
    for (std::string_view Line : Lines)
        if (O == Other.end() || *O++ != Line) return false;
    // Lines left over in Other make the two unequal.
    return O == Other.end();
}
