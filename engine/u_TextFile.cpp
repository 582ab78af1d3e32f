#include "u_TextFile.h"

#include "u_IOError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

namespace fs = std::filesystem;

namespace {
// The error of the last failed C library call.
std::error_code LastError() {
    return errno ? std::error_code(errno, std::generic_category())
                 : std::make_error_code(std::errc::io_error);
}

// Creates a new file next to Target under a name nobody else uses; "x" never opens
// an existing file, so another copy of the program saving at the same time keeps its own.
std::FILE* CreateTempFile(const fs::path& Target, fs::path& Temp) {
    std::random_device Device;
    for (int Attempt = 0;; ++Attempt) {
        char Suffix[16];
        std::snprintf(Suffix, sizeof Suffix, ".%08x.tmp", static_cast<unsigned>(Device()));
        Temp = Target;
        Temp += Suffix;
        errno = 0;
        if (std::FILE* F = std::fopen(Temp.c_str(), "wbx")) return F;
        if (errno != EEXIST || Attempt == 100) throw EInOutError(Target.string(), LastError());
    }
}
} // namespace

std::string ReadFileBytes(const fs::path& Path) {
    errno = 0;
    std::FILE* F = std::fopen(Path.c_str(), "rb");
    if (!F) throw EInOutError(Path.string(), LastError());
    std::string Bytes;
    char Buffer[65536];
    size_t Got;
    errno = 0;
    while ((Got = std::fread(Buffer, 1, sizeof Buffer, F)) > 0)
        Bytes.append(Buffer, Got);
    const bool Failed = std::ferror(F);
    const std::error_code Error = LastError();
    std::fclose(F);
    if (Failed) throw EInOutError(Path.string(), Error);
    return Bytes;
}

std::vector<std::string> SplitLines(std::string_view Text) {
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        const std::size_t End = std::min(Text.find_first_of("\r\n", Start), Text.size());
        Lines.emplace_back(Text.substr(Start, End - Start));
        Start = End + 1;
        if (End < Text.size() && Text[End] == '\r' && Start < Text.size() && Text[Start] == '\n') ++Start;
    }
    return Lines;
}

std::vector<std::string> SplitTextLines(const std::string& Bytes) {
    return SplitLines(std::string_view(Bytes.data(), std::min(Bytes.find('\x1a'), Bytes.size())));
}

std::string Trim(const std::string& Text) {
    const auto Blank = [](char C) { return static_cast<unsigned char>(C) <= 32; };
    const auto First = std::find_if_not(Text.begin(), Text.end(), Blank);
    const auto Last = std::find_if_not(Text.rbegin(), std::make_reverse_iterator(First), Blank).base();
    return std::string(First, Last);
}

std::string JoinTextLines(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\r\n";
    return Text;
}

void ReplaceFile(const fs::path& Target, const std::string& Bytes, bool KeepBackup) {
    // Moving a new file into place needs rights on the folder only; a file the user
    // made read-only must stay as it is, as writing into it would.
    std::error_code Ignored;
    const fs::file_status Old = fs::status(Target, Ignored);
    if (fs::is_regular_file(Old) && (Old.permissions() & fs::perms::owner_write) == fs::perms::none)
        throw EInOutError(Target.string(), std::make_error_code(std::errc::permission_denied));
    fs::path Temp;
    std::FILE* F = CreateTempFile(Target, Temp);
    errno = 0;
    const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), F) == Bytes.size();
    std::error_code Error = LastError();
    const bool Closed = std::fclose(F) == 0;
    if (Written && !Closed) Error = LastError();
    if (!Written || !Closed) {
        fs::remove(Temp, Ignored);
        throw EInOutError(Target.string(), Error);
    }
    // The new file keeps the access rights of the one it replaces.
    if (fs::is_regular_file(Old)) fs::permissions(Temp, Old.permissions(), Ignored);
    if (KeepBackup) {
        // A copy rather than a move, so that Target exists at every moment.
        fs::path Backup = Target;
        Backup += ".BAK";
        fs::remove(Backup, Ignored);
        fs::copy_file(Target, Backup, Ignored);
    }
    fs::rename(Temp, Target, Error);
    if (Error) {
        fs::remove(Temp, Ignored);
        throw EInOutError(Target.string(), Error);
    }
}

std::vector<std::string> ReadTextFileLines(const std::filesystem::path& Path) {
    return SplitTextLines(ReadFileBytes(Path));
}
