#include "Canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace {
// A box with its corners in order; right and bottom are exclusive.
struct TBox {
    int64_t X1, Y1, X2, Y2;
    bool Empty() const { return X1 >= X2 || Y1 >= Y2; }
};

TBox Normalised(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    return {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
}

// The part [Lo, Hi) of the steps 0..N-1 whose coordinate C0 + (k - Back) * S lies in 0..Limit-1.
void VisibleSteps(int64_t C0, int64_t S, int64_t Back, int64_t N, int64_t Limit, int64_t& Lo, int64_t& Hi) {
    if (S > 0) {
        Lo = Back - C0;
        Hi = Limit + Back - C0;
    } else {
        Lo = C0 + Back - Limit + 1;
        Hi = C0 + Back + 1;
    }
    Lo = std::max<int64_t>(Lo, 0);
    Hi = std::min(Hi, N);
}

// Eight pixels at a time; entry B of the table is all ones in the pixels of the bits set in B.
typedef uint32_t TEight __attribute__((vector_size(32)));
constexpr std::array<std::array<uint32_t, 8>, 256> ByteMasks = [] {
    std::array<std::array<uint32_t, 8>, 256> Masks{};
    for (uint32_t B = 0; B < 256; ++B)
        for (uint32_t K = 0; K < 8; ++K)
            Masks[B][K] = (B >> K) & 1 ? ~0u : 0u;
    return Masks;
}();

// The first set bit of Bits in K0..K1-1, or K1 when there is none.
int64_t FirstSetBit(const uint64_t* Bits, int64_t K0, int64_t K1) {
    for (int64_t K = K0; K < K1; K = (K | 63) + 1)
        if (const uint64_t Word = Bits[K >> 6] >> (K & 63); Word != 0)
            return std::min(K + std::countr_zero(Word), K1);
    return K1;
}

// The last set bit of Bits in K0..K1-1, or K0 - 1 when there is none.
int64_t LastSetBit(const uint64_t* Bits, int64_t K0, int64_t K1) {
    for (int64_t K = K1 - 1; K >= K0; K = (K & ~int64_t{63}) - 1)
        if (const uint64_t Word = Bits[K >> 6] << (63 - (K & 63)); Word != 0)
            return std::max(K - std::countl_zero(Word), K0 - 1);
    return K0 - 1;
}
} // namespace

void TCanvas::Resize(int32_t Width, int32_t Height) {
    const int32_t NewW = std::max(Width, 0), NewH = std::max(Height, 0);
    // The new buffer first: when it cannot be had, the canvas keeps its size and pixels.
    std::vector<uint32_t> Fresh(static_cast<size_t>(NewW) * static_cast<size_t>(NewH), Opaque);
    Pixels.swap(Fresh);
    W = NewW;
    H = NewH;
}

TCanvas::TDirtyBox TCanvas::TakeDirty() {
    const TDirtyBox Box = Dirty;
    Dirty = NoDirt;
    return Box;
}

uint32_t TCanvas::Pixel(int32_t X, int32_t Y) const {
    if (X < 0 || Y < 0 || X >= W || Y >= H) return NoPixel;
    return Rgb(Pixels[static_cast<size_t>(Y) * W + X] & ~Opaque);
}

void TCanvas::Span(int64_t Y, int64_t X1, int64_t X2, uint32_t Value) {
    if (Y < 0 || Y >= H) return;
    X1 = std::max<int64_t>(X1, 0);
    X2 = std::min<int64_t>(X2, W);
    if (X1 >= X2) return;
    GrowDirty(static_cast<int32_t>(X1), static_cast<int32_t>(Y), static_cast<int32_t>(X2),
              static_cast<int32_t>(Y + 1));
    uint32_t* Row = Pixels.data() + static_cast<size_t>(Y) * W;
    // Eight pixels a step: a background of a whole paint box is millions of them.
    const bool Xor = Mode == TPenMode::Xor;
    const TEight Put = TEight{} + (Xor ? Value : Value | Opaque);
    int64_t X = X1;
    for (; X + 8 <= X2; X += 8) {
        TEight Pixel = Put;
        if (Xor) {
            std::memcpy(&Pixel, Row + X, sizeof Pixel);
            Pixel ^= Put;
        }
        std::memcpy(Row + X, &Pixel, sizeof Pixel);
    }
    for (; X < X2; ++X)
        Row[X] = Xor ? Row[X] ^ Value : Value | Opaque;
}

void TCanvas::GrowDirty(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    Dirty.X1 = std::min(Dirty.X1, X1);
    Dirty.X2 = std::max(Dirty.X2, X2);
    Dirty.Y1 = std::min(Dirty.Y1, Y1);
    Dirty.Y2 = std::max(Dirty.Y2, Y2);
}

void TCanvas::SetRowPixels(int32_t X, int32_t Y, const uint64_t* Bits, int32_t Count, uint32_t Color,
                           std::optional<uint32_t> Background) {
    if (Y < 0 || Y >= H) return;
    // Only the pixels in the buffer are written; without a background, only those of set bits,
    // which then bound the dirt.
    const int64_t K0 = std::max<int64_t>(0, -static_cast<int64_t>(X));
    const int64_t K1 = std::min<int64_t>(Count, static_cast<int64_t>(W) - X);
    const bool Both = Background.has_value();
    const int64_t First = Both ? K0 : FirstSetBit(Bits, K0, K1);
    if (First >= K1) return;
    const int64_t End = Both ? K1 : LastSetBit(Bits, First, K1) + 1;
    GrowDirty(static_cast<int32_t>(X + First), Y, static_cast<int32_t>(X + End), Y + 1);

    // Copy mode keeps nothing of a pixel written and puts the opaque colour; XOR keeps it all.
    const bool Xor = Mode == TPenMode::Xor;
    const uint32_t Keep = Xor ? ~0u : 0u;
    const uint32_t On = Xor ? Rgb(Color) : Rgb(Color) | Opaque;
    const uint32_t Off = !Both ? 0u : Xor ? Rgb(*Background) : Rgb(*Background) | Opaque;
    uint32_t* const Row = Pixels.data() + static_cast<size_t>(Y) * W + X;
    auto One = [&](int64_t K) {
        if ((Bits[K >> 6] >> (K & 63)) & 1)
            Row[K] = (Row[K] & Keep) ^ On;
        else if (Both)
            Row[K] = (Row[K] & Keep) ^ Off;
    };
    int64_t K = First;
    for (; K < End && (K & 7) != 0; ++K)
        One(K);
    for (; K + 8 <= End; K += 8) {
        const uint32_t Byte = (Bits[K >> 6] >> (K & 63)) & 0xFF;
        if (Byte == 0 && !Both) continue;
        TEight Mask;
        std::memcpy(&Mask, ByteMasks[Byte].data(), sizeof Mask);
        TEight Pixel = (Mask & On) | (~Mask & Off);
        if (Xor || !Both) {
            // Pixels of clear bits keep what they have unless there is a background.
            TEight Old;
            std::memcpy(&Old, Row + K, sizeof Old);
            Pixel ^= Old & (Both ? TEight{} + Keep : Keep | ~Mask);
        }
        std::memcpy(Row + K, &Pixel, sizeof Pixel);
    }
    for (; K < End; ++K)
        One(K);
}

void TCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    const TBox B = Normalised(X1, Y1, X2, Y2);
    if (B.Empty()) return;
    const uint32_t PenRgb = Rgb(Pen), BrushRgb = Rgb(Brush);
    const int64_t Inner1 = std::min(B.X1 + PenW, B.X2), Inner2 = std::max(B.X2 - PenW, Inner1);
    for (int64_t Y = std::max<int64_t>(B.Y1, 0); Y < std::min<int64_t>(B.Y2, H); ++Y) {
        if (Y < B.Y1 + PenW || Y >= B.Y2 - PenW) {
            Span(Y, B.X1, B.X2, PenRgb);
        } else {
            Span(Y, B.X1, Inner1, PenRgb);
            Span(Y, Inner1, Inner2, BrushRgb);
            Span(Y, Inner2, B.X2, PenRgb);
        }
    }
}

void TCanvas::FrameRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    const TBox B = Normalised(X1, Y1, X2, Y2);
    if (B.Empty()) return;
    const uint32_t BrushRgb = Rgb(Brush);
    for (int64_t Y = std::max<int64_t>(B.Y1, 0); Y < std::min<int64_t>(B.Y2, H); ++Y) {
        if (Y == B.Y1 || Y == B.Y2 - 1) {
            Span(Y, B.X1, B.X2, BrushRgb);
        } else {
            Span(Y, B.X1, B.X1 + 1, BrushRgb);
            if (B.X2 - 1 > B.X1) Span(Y, B.X2 - 1, B.X2, BrushRgb);
        }
    }
}

void TCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    const TBox B = Normalised(X1, Y1, X2, Y2);
    if (B.Empty()) return;
    const double BW = static_cast<double>(B.X2 - B.X1), BH = static_cast<double>(B.Y2 - B.Y1);
    // Row Y's pixels [L, R): those whose centres lie inside the ellipse, found in
    // doubled coordinates so that every test is on whole numbers.
    auto RowSpan = [&](int64_t Y, int64_t& L, int64_t& R) {
        L = R = 0;
        if (Y < B.Y1 || Y >= B.Y2) return;
        const double DY = static_cast<double>(2 * (Y - B.Y1) + 1) - BH;
        const double Limit = BW * BW * (BH * BH - DY * DY);
        double D = std::floor(std::sqrt(Limit) / BH);
        while ((D + 1) * (D + 1) * BH * BH <= Limit)
            ++D;
        while (D >= 0 && D * D * BH * BH > Limit)
            --D;
        // The doubled distance from the centre has the parity of the width plus one.
        if (std::fmod(D + BW + 1, 2.0) != 0) --D;
        if (D < 0) return;
        const int64_t Margin = static_cast<int64_t>((BW - 1 - D) / 2);
        L = B.X1 + Margin;
        R = B.X2 - Margin;
    };
    const uint32_t PenRgb = Rgb(Pen), BrushRgb = Rgb(Brush);
    for (int64_t Y = std::max<int64_t>(B.Y1, 0); Y < std::min<int64_t>(B.Y2, H); ++Y) {
        int64_t L, R;
        RowSpan(Y, L, R);
        // A pixel is inside the outline when the pen's reach, along the row and up
        // and down the column, stays within the ellipse.
        int64_t In1 = L + PenW, In2 = R - PenW;
        for (int64_t K = 1; K <= PenW; ++K)
            for (int64_t Other : {Y - K, Y + K}) {
                int64_t OL, OR;
                RowSpan(Other, OL, OR);
                In1 = std::max(In1, OL);
                In2 = std::min(In2, OR);
            }
        if (In1 >= In2) {
            Span(Y, L, R, PenRgb);
        } else {
            Span(Y, L, In1, PenRgb);
            Span(Y, In1, In2, BrushRgb);
            Span(Y, In2, R, PenRgb);
        }
    }
}

void TCanvas::LineTo(int32_t X, int32_t Y) {
    const int64_t X0 = PenX, Y0 = PenY;
    PenX = X;
    PenY = Y;
    const int64_t DX = X - X0, DY = Y - Y0;
    if (DX == 0 && DY == 0) return;
    const bool XMajor = std::abs(DY) <= std::abs(DX);
    // Along the major axis, steps 0..N-1 from the start; across it, offsets Minor.
    const int64_t N = XMajor ? std::abs(DX) : std::abs(DY);
    const uint64_t MinorSpan = static_cast<uint64_t>(XMajor ? std::abs(DY) : std::abs(DX));
    const int64_t S = (XMajor ? DX : DY) > 0 ? 1 : -1;
    const int64_t SMinor = (XMajor ? DY : DX) > 0 ? 1 : -1;
    // A wide pen lies across the line and trails half its width behind the point it
    // moves through, so the sides of a closed outline meet corner to corner without
    // overlapping (an overlap would cancel out in XOR).
    const int64_t Back = PenW / 2;
    const uint32_t PenRgb = Rgb(Pen);
    if (XMajor && DY == 0) {
        const int64_t From = S > 0 ? X0 - Back : X0 + Back - N + 1;
        for (int64_t R = Y0 - Back; R < Y0 - Back + PenW; ++R)
            Span(R, From, From + N, PenRgb);
        return;
    }
    int64_t Lo, Hi;
    VisibleSteps(XMajor ? X0 : Y0, S, Back, N, XMajor ? W : H, Lo, Hi);
    for (int64_t K = Lo; K < Hi; ++K) {
        // Rounded k * MinorSpan / N; the product fits since MinorSpan <= N.
        const auto M = static_cast<int64_t>((static_cast<uint64_t>(K) * MinorSpan + N / 2) / N);
        const int64_t Major = (XMajor ? X0 : Y0) + (K - Back) * S;
        const int64_t Minor = (XMajor ? Y0 : X0) + M * SMinor - Back;
        if (XMajor)
            for (int64_t R = Minor; R < Minor + PenW; ++R)
                Span(R, Major, Major + 1, PenRgb);
        else
            Span(Major, Minor, Minor + PenW, PenRgb);
    }
}
