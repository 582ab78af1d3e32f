// The lines of a text held in one buffer: a file's bytes are kept as they are and split
// only while they are walked, so that a text of many short or empty lines costs no more
// memory than its size.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class TTextLines {
  public:
    // Walks the lines: a carriage return and line feed, a carriage return alone and a
    // line feed alone each end a line; a line end at the very end adds no empty line.
    class TIterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        TIterator() = default;
        std::string_view operator*() const { return Text.substr(Start, End - Start); }
        TIterator& operator++();
        TIterator operator++(int);
        bool operator==(const TIterator& Other) const { return Start == Other.Start; }

      private:
        friend class TTextLines;
        TIterator(std::string_view Text, std::size_t Start);
        std::string_view Text;
        std::size_t Start = 0, End = 0;
    };

    TTextLines() = default;
    TTextLines(std::initializer_list<std::string_view> Lines);
    TTextLines(const std::vector<std::string>& Lines);
    // The lines of Text, which is kept as it is.
    static TTextLines FromText(std::string Text);

    TIterator begin() const { return TIterator(Bytes, 0); }
    TIterator end() const { return TIterator(Bytes, Bytes.size()); }
    bool empty() const { return Bytes.empty(); }
    void clear() { Bytes.clear(); }
    // Line holds no line end.
    void push_back(std::string_view Line);
    void DropLeadingEmptyLines();
    // Each line followed by carriage return and line feed.
    std::string Joined() const;

    friend bool operator==(const TTextLines& Lines, const std::vector<std::string>& Other);

  private:
    std::string Bytes;
};
