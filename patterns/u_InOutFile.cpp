/*
 * Wraps stdio calls so that a failed one ends in a thrown EInOutError, leaving callers with a
 * usable handle, size or text and no result code to test.
 */
#include "u_InOutFile.h"

#include "u_IOError.h"

#include <cerrno>
#include <cstring>

namespace {
[[noreturn]] void RaiseSystemError() { throw EInOutError(std::strerror(errno)); }
} // namespace

TInputFile OpenInputFile(const std::string& FileName) {
    TInputFile F(std::fopen(FileName.c_str(), "rb"));
    if (!F) RaiseSystemError();
    return F;
}

int64_t InputFileSize(std::FILE* F) {
    if (std::fseek(F, 0, SEEK_END) != 0) RaiseSystemError();
    const long Size = std::ftell(F);
    if (Size < 0 || std::fseek(F, 0, SEEK_SET) != 0) RaiseSystemError();
    return Size;
}

void ReadInputBytes(std::FILE* F, void* Buffer, std::size_t Count) {
    if (std::fread(Buffer, 1, Count, F) == Count) return;
    // A short count without a stream error means the file ended early; errno gives no reason for
    // that, hence the fixed text.
    if (std::ferror(F)) RaiseSystemError();
    throw EInOutError("Read beyond end of file");
}

std::string ReadInputText(std::FILE* F) {
    std::string Text;
    char Chunk[65536];
    std::size_t Got;
    while ((Got = std::fread(Chunk, 1, sizeof Chunk, F)) > 0) Text.append(Chunk, Got);
    if (std::ferror(F)) RaiseSystemError();
    return Text;
}
