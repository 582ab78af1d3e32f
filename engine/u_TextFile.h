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

// Replaces Target with Bytes. A symbolic link is followed: its target is replaced and
// the link stays. The bytes go to a new file in the same folder first, and only a
// complete file is moved over the old one, so a failure leaves it as it was; the new
// file keeps the old one's owner and group (as far as the user may give them) and its
// access rights. Other hard links to the old file keep the previous version. With
// KeepBackup the previous file is kept as its name + ".BAK", by a second link or, on a
// file system without links, by moving it, so the backup needs no room on the disk; the
// old backup is replaced only once the new file is in place, and a backup that cannot
// be made fails the save with everything as it was. A folder that lets the user add no
// file has a writable file written in place, then without a backup. A file the system
// does not let the user write is refused. Errors are EInOutError naming Target, or the
// backup when that is what stands in the way.
void ReplaceFile(const std::filesystem::path& Target, const std::string& Bytes, bool KeepBackup);
