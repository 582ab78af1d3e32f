// ProLife files: a 6-byte header and a bitmap of 16-bit words, one row of words per
// row of cells, the most significant bit leftmost. Read only.
#include "u_InOut.h"

#include "MessageBox.h"
#include "u_IOError.h"

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {
constexpr int32_t MaxRowWords = 256; // the row buffer of the format

// The file read a row at a time, so that a large file of some other kind is never held whole.
class TProLifeFile {
  public:
    explicit TProLifeFile(const std::string& FileName) : Name(FileName) {
        errno = 0;
        F = std::fopen(FileName.c_str(), "rb");
        if (!F) Raise();
    }
    ~TProLifeFile() { std::fclose(F); }
    TProLifeFile(const TProLifeFile&) = delete;
    TProLifeFile& operator=(const TProLifeFile&) = delete;

    int64_t Size() {
        errno = 0;
        if (std::fseek(F, 0, SEEK_END) != 0) Raise();
        const long Result = std::ftell(F);
        if (Result < 0 || std::fseek(F, 0, SEEK_SET) != 0) Raise();
        return Result;
    }

    void Read(uint8_t* Buffer, std::size_t Count) {
        errno = 0;
        if (std::fread(Buffer, 1, Count, F) != Count) Raise();
    }

  private:
    std::string Name;
    std::FILE* F = nullptr;

    // A short read without a system error is a file that changed under us.
    [[noreturn]] void Raise() const {
        throw EInOutError(Name, errno ? std::error_code(errno, std::generic_category())
                                      : std::make_error_code(std::errc::io_error));
    }
};

void ShowImproper() {
    ShowMessageBox("Improper ProLife file!", "Error", TMsgIcon::Information, TMsgButtons::Ok);
}
} // namespace

bool TInOut::ReadProLifeFile(const std::string& FileName) {
    TProLifeFile File(FileName);
    const int64_t Size = File.Size();
    if (Size < 6) {
        ShowImproper();
        return false;
    }
    uint8_t Header[6];
    File.Read(Header, sizeof Header);
    const int32_t W = Header[2] + 256 * Header[3], H = Header[4] + 256 * Header[5];
    // A row wider than the format's buffer is refused like any other broken header.
    if (W + 1 > MaxRowWords || Size != 6 + 2 * int64_t{W + 1} * (H + 1)) {
        ShowImproper();
        return false;
    }
    std::vector<uint8_t> Row(2 * (W + 1));
    for (int32_t Y = 0; Y <= H; ++Y) {
        File.Read(Row.data(), Row.size());
        for (int32_t J = 0; J <= W; ++J) {
            const uint16_t Word = static_cast<uint16_t>(Row[2 * J] | (Row[2 * J + 1] << 8));
            for (int32_t B = 15; B >= 0; --B)
                if (Word & (1u << B)) AddCell(16 * J + 15 - B, Y, 1);
        }
    }
    return true;
}
