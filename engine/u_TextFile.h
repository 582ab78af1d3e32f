// Whole-file input and output for the program's text files (the user rules file,
// the pattern files). Errors are EInOutError.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a file, exactly as stored.
std::string ReadFileBytes(const std::filesystem::path& Path);

// The lines of a text: a carriage return and line feed, a carriage return alone and a
// line feed alone each end a line; a line end at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view Text);

// The lines of a text file: SplitLines of its bytes up to the first byte 26, which ends the text.
std::vector<std::string> SplitTextLines(const std::string& Bytes);
std::vector<std::string> ReadTextFileLines(const std::filesystem::path& Path);

// Text without the characters of codes 0 to 32 at either end.
std::string Trim(const std::string& Text);

// Each line followed by carriage return and line feed.
std::string JoinTextLines(const std::vector<std::string>& Lines);

// Replaces Target with Bytes. The bytes go to a new file in the same folder first,
// and only a complete file is moved over Target, so a failure leaves Target as it
// was; the new file keeps Target's access rights. With KeepBackup the previous file
// is kept as Target + ".BAK" (best effort: a backup that cannot be made does not
// stop the save).
void ReplaceFile(const std::filesystem::path& Target, const std::string& Bytes, bool KeepBackup);
