/*
 * Reads whole files in binary mode, a chunk at a time, and cuts text into lines or joins lines
 * into text. Both readers pass a callback to ReadChunks, which opens, reads and closes the file
 * and throws EInOutError when opening or reading fails. Splitting goes through TTextLines, whose
 * views are copied into separate strings.
 */
#include "u_TextFile.h"

#include "u_IOError.h"
#include "u_TextLines.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace fs = std::filesystem;

namespace {
// Hands the file's bytes to Take a chunk at a time, until Take returns false or the file ends.
template <class TTake> void ReadChunks(const fs::path& Path, TTake&& Take) {
    errno = 0;
    std::FILE* F = std::fopen(Path.c_str(), "rb");
    if (!F) throw EInOutError(Path.string(), LastError());
    char Buffer[65536];
    size_t Got;
    errno = 0;
    while ((Got = std::fread(Buffer, 1, sizeof Buffer, F)) > 0)
        if (!Take(std::string_view(Buffer, Got))) break;
    const bool Failed = std::ferror(F);
    // Taken before fclose, which may change errno itself.
    const std::error_code Error = LastError();
    std::fclose(F);
    if (Failed) throw EInOutError(Path.string(), Error);
}
} // namespace

std::string ReadFileBytes(const fs::path& Path) {
    std::string Bytes;
    ReadChunks(Path, [&](std::string_view Chunk) {
        Bytes.append(Chunk);
        return true;
    });
    return Bytes;
}

bool ReadTextFileBytes(const fs::path& Path, std::string& Text) {
    Text.clear();
    std::error_code Ignored;
    const std::uintmax_t Size = fs::file_size(Path, Ignored);
    bool Ended = false, Binary = false;
    ReadChunks(Path, [&](std::string_view Chunk) {
        // The whole chunk is searched before the end mark is considered, so a NUL after byte 26
        // still counts; that is also why reading goes on once Ended is set.
        Binary = Chunk.find('\0') != std::string_view::npos;
        if (Binary) return false;
        if (Ended) return true;
        // Room for the whole file once its first bytes show it is text.
        if (Text.empty() && !Ignored && Size > 0) Text.reserve(static_cast<std::size_t>(Size));
        const std::size_t End = Chunk.find('\x1a');
        Text.append(Chunk.substr(0, End));
        Ended = End != std::string_view::npos;
        return true;
    });
    if (Binary) Text.clear();
    return !Binary;
}

std::vector<std::string> SplitLines(std::string_view Text) {
    const TTextLines Lines = TTextLines::FromText(std::string(Text));
    return {Lines.begin(), Lines.end()};
}

std::vector<std::string> SplitTextLines(const std::string& Bytes) {
    return SplitLines(std::string_view(Bytes.data(), std::min(Bytes.find('\x1a'), Bytes.size())));
}

std::string Trim(std::string_view Text) {
    // Without the cast, bytes from 128 up would be negative where char is signed, and count as
    // blank.
    const auto Blank = [](char C) { return static_cast<unsigned char>(C) <= 32; };
    const auto First = std::find_if_not(Text.begin(), Text.end(), Blank);
    // The backward search stops at First, so a text of blanks alone gives an empty range, not a
    // reversed one.
    const auto Last = std::find_if_not(Text.rbegin(), std::make_reverse_iterator(First), Blank).base();
    return std::string(First, Last);
}

std::string JoinTextLines(const std::vector<std::string>& Lines) {
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\r\n";
    return Text;
}
