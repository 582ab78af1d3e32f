// ProLife files: a 6-byte header and a bitmap of 16-bit words, one row of words per
// row of cells, the most significant bit leftmost. Read only.
#include "u_InOut.h"

#include "MessageBox.h"
#include "u_InOutFile.h"

#include <vector>

namespace {
constexpr int32_t MaxRowWords = 256; // the row buffer of the format

void ShowImproper() {
    ShowMessageBox("Improper ProLife file!", "Error", TMsgIcon::Information, TMsgButtons::Ok);
}
} // namespace

bool TInOut::ReadProLifeFile(const std::string& FileName) {
    const TInputFile F = OpenInputFile(FileName);
    const int64_t Size = InputFileSize(F.get());
    if (Size < 6) {
        ShowImproper();
        return false;
    }
    uint8_t Header[6];
    ReadInputBytes(F.get(), Header, sizeof Header);
    const int32_t W = Header[2] + 256 * Header[3], H = Header[4] + 256 * Header[5];
    // A row wider than the format's buffer is refused like any other broken header.
    if (W + 1 > MaxRowWords || Size != 6 + 2 * int64_t{W + 1} * (H + 1)) {
        ShowImproper();
        return false;
    }
    std::vector<uint8_t> Row(2 * (W + 1));
    for (int32_t Y = 0; Y <= H; ++Y) {
        ReadInputBytes(F.get(), Row.data(), Row.size());
        for (int32_t J = 0; J <= W; ++J) {
            const uint16_t Word = static_cast<uint16_t>(Row[2 * J] | (Row[2 * J + 1] << 8));
            if (Word == 0) continue;
            for (int32_t B = 15; B >= 0; --B)
                if (Word & (1u << B)) AddCell(16 * J + 15 - B, Y, 1);
        }
    }
    return true;
}
