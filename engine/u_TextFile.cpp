#include "u_TextFile.h"

#include "u_IOError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace fs = std::filesystem;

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

bool ReadTextFileBytes(const fs::path& Path, std::string& Text) {
    Text.clear();
    errno = 0;
    std::FILE* F = std::fopen(Path.c_str(), "rb");
    if (!F) throw EInOutError(Path.string(), LastError());
    struct stat Info;
    const off_t Size = ::fstat(::fileno(F), &Info) == 0 ? Info.st_size : 0;
    bool Ended = false, Binary = false;
    char Buffer[65536];
    size_t Got;
    errno = 0;
    while (!Binary && (Got = std::fread(Buffer, 1, sizeof Buffer, F)) > 0) {
        const std::string_view Chunk(Buffer, Got);
        Binary = Chunk.find('\0') != std::string_view::npos;
        if (Binary || Ended) continue;
        // Room for the whole file once its first bytes show it is text.
        if (Text.empty() && Size > 0) Text.reserve(static_cast<std::size_t>(Size));
        const std::size_t End = Chunk.find('\x1a');
        Text.append(Chunk.substr(0, End));
        Ended = End != std::string_view::npos;
    }
    const bool Failed = std::ferror(F);
    const std::error_code Error = LastError();
    std::fclose(F);
    if (Failed) throw EInOutError(Path.string(), Error);
    if (Binary) Text.clear();
    return !Binary;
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

std::string Trim(std::string_view Text) {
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

std::vector<std::string> ReadTextFileLines(const std::filesystem::path& Path) {
    return SplitTextLines(ReadFileBytes(Path));
}
