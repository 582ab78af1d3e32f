// Whole-file input for the program's text files (the user rules file, the pattern
// files), their lines, and the writing of lines. Errors are EInOutError.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a file, exactly as stored.
std::string ReadFileBytes(const std::filesystem::path& Path);

// The bytes of a text file up to the first byte 26, which ends the text, in Text. False
// when the file holds a NUL byte, even after that end mark: such a file holds binary
// data, and the reading stops at the first one.
bool ReadTextFileBytes(const std::filesystem::path& Path, std::string& Text);

// The lines of a text: a carriage return and line feed, a carriage return alone and a
// line feed alone each end a line; a line end at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view Text);

// The lines of a text file: SplitLines of its bytes up to the first byte 26, which ends the text.
std::vector<std::string> SplitTextLines(const std::string& Bytes);

// Text without the characters of codes 0 to 32 at either end.
std::string Trim(std::string_view Text);

// Each line followed by carriage return and line feed.
std::string JoinTextLines(const std::vector<std::string>& Lines);
