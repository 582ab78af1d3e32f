// Whole-file input and output for the program's text files (the user rules file,
// the pattern files). Errors are EInOutError.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The bytes of a file, exactly as stored.
std::string ReadFileBytes(const std::filesystem::path& Path);

// The lines of a text: a line ends at a carriage return, a line feed right after
// it belongs to that line end, and a byte 26 ends the text. A line feed alone is
// part of its line.
std::vector<std::string> SplitTextLines(const std::string& Text);

// The lines of a text file. A file whose first line (up to the first carriage
// return) holds line feeds was written with bare line feeds: that line is split at
// them, and the rest of the file is not read.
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
