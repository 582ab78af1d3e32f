// The board's pixel buffer: a software canvas with the few drawing operations the
// engine needs. Colours cross this interface as 0x00BBGGRR; inside, a pixel is kept
// as 0xFFRRGGBB, so that the window can show the memory as a 32-bit RGB image
// without copying it.
//
// Every operation is clipped to the buffer and, in XOR mode, touches each pixel at
// most once per call, so drawing the same thing twice in XOR restores the picture.
#pragma once

#include <cstdint>
#include <vector>

enum class TPenMode : uint8_t { Copy, Xor };

class TCanvas {
  public:
    // What Pixel reads outside the buffer: no colour can have a high byte.
    static constexpr uint32_t NoPixel = 0xFFFFFFFF;

    TCanvas() = default;
    TCanvas(int32_t Width, int32_t Height) { Resize(Width, Height); }

    // A new size; every pixel becomes black (the window repaints after a resize).
    void Resize(int32_t Width, int32_t Height);
    int32_t Width() const { return W; }
    int32_t Height() const { return H; }
    // Rows top to bottom, Width pixels each, as 0xFFRRGGBB.
    const uint32_t* Bits() const { return Pixels.data(); }
    int32_t BytesPerLine() const { return W * 4; }

    uint32_t BrushColor() const { return Brush; }
    void SetBrushColor(uint32_t Color) { Brush = Color; }
    uint32_t PenColor() const { return Pen; }
    void SetPenColor(uint32_t Color) { Pen = Color; }
    int32_t PenWidth() const { return PenW; }
    void SetPenWidth(int32_t Width) { PenW = Width < 1 ? 1 : Width; }
    TPenMode PenMode() const { return Mode; }
    void SetPenMode(TPenMode Value) { Mode = Value; }

    // The box X1..X2-1 by Y1..Y2-1 (corners in either order): its outermost
    // pen-width pixels in the pen colour, the rest in the brush colour.
    void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    // The ellipse inscribed in the same box: outline in the pen, inside in the brush.
    void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    // A one-pixel border of the same box in the brush colour; the inside is untouched.
    void FrameRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    void MoveTo(int32_t X, int32_t Y) {
        PenX = X;
        PenY = Y;
    }
    // A line with the pen from the pen position up to, not including, (X, Y).
    void LineTo(int32_t X, int32_t Y);
    // One pixel in Color, combined by the pen mode.
    void SetPixel(int32_t X, int32_t Y, uint32_t Color) { Span(Y, X, X + 1, Rgb(Color)); }
    uint32_t Pixel(int32_t X, int32_t Y) const;

    // The box of pixels written since the last call (right and bottom exclusive; empty
    // when nothing was written), so that the window repaints only what changed.
    struct TDirtyBox {
        int32_t X1, Y1, X2, Y2;
        bool Empty() const { return X1 >= X2 || Y1 >= Y2; }
    };
    TDirtyBox TakeDirty();

  private:
    int32_t W = 0, H = 0;
    std::vector<uint32_t> Pixels;
    uint32_t Brush = 0x00FFFFFF;
    uint32_t Pen = 0;
    int32_t PenW = 1;
    TPenMode Mode = TPenMode::Copy;
    int32_t PenX = 0, PenY = 0;
    TDirtyBox Dirty = NoDirt;
    static constexpr TDirtyBox NoDirt{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};

    // 0x00BBGGRR to 0x00RRGGBB and back: the same swap of the outer bytes.
    static uint32_t Rgb(uint32_t Color) {
        return ((Color & 0xFF) << 16) | (Color & 0xFF00) | ((Color >> 16) & 0xFF);
    }
    static constexpr uint32_t Opaque = 0xFF000000;
    // Pixels X1..X2-1 of row Y, clipped, combined with Value (0x00RRGGBB) by the pen mode.
    void Span(int64_t Y, int64_t X1, int64_t X2, uint32_t Value);
};
