// The board's pixel buffer: a software canvas with the few drawing operations the
// engine needs. Colours cross this interface as 0x00BBGGRR; inside, a pixel is kept
// as 0xFFRRGGBB, so that the window can show the memory as a 32-bit RGB image
// without copying it.
//
// Every operation is clipped to the buffer and, in XOR mode, touches each pixel at
// most once per call, so drawing the same thing twice in XOR restores the picture.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

enum class TPenMode : uint8_t { Copy, Xor };

class TPixelBatch;

class TCanvas {
  public:
    // What Pixel reads outside the buffer: no colour can have a high byte.
    static constexpr uint32_t NoPixel = 0xFFFFFFFF;

    TCanvas() = default;
    TCanvas(int32_t Width, int32_t Height) { Resize(Width, Height); }

    // A new size; every pixel becomes black (the window repaints after a resize). When the
    // memory cannot be had, the allocation's error is thrown and the canvas stays as it was.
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
    // Pixels X .. X+Count-1 of row Y, pixel X+K by bit K % 64 of Bits[K / 64]: those whose bit
    // is set are combined with Color by the pen mode, the others with Background, or left as
    // they are when there is none. A whole board at one pixel a cell is painted a row at a time
    // this way.
    void SetRowPixels(int32_t X, int32_t Y, const uint64_t* Bits, int32_t Count, uint32_t Color,
                      std::optional<uint32_t> Background = std::nullopt);

    // The box of pixels written since the last call (right and bottom exclusive; empty
    // when nothing was written), so that the window repaints only what changed.
    struct TDirtyBox {
        int32_t X1, Y1, X2, Y2;
        bool Empty() const { return X1 >= X2 || Y1 >= Y2; }
    };
    TDirtyBox TakeDirty();

  private:
    friend class TPixelBatch;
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
    // The dirty box grown by a box already clipped to the buffer.
    void GrowDirty(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
};

// Single pixels in one colour at far less than a call of SetPixel each (a generation's changed
// cells at one pixel a cell): the pen mode is read once, the clipping is one test a pixel, and
// the canvas's dirty box grows once, when the batch ends. Nothing else may draw on the canvas or
// resize it while the batch lives.
class TPixelBatch {
  public:
    // Put(X, Y) sets pixel (X - Left, Y - Top), when that lies in the first Width x Height
    // pixels of the canvas.
    TPixelBatch(TCanvas& Canvas, uint32_t Color, int32_t Left = 0, int32_t Top = 0, int32_t Width = INT32_MAX,
                int32_t Height = INT32_MAX)
        : Canvas(Canvas), Pixels(Canvas.Pixels.data()), Stride(static_cast<uint32_t>(Canvas.W)), Left(Left),
          Top(Top), ClipWidth(static_cast<uint64_t>(std::clamp(Width, 0, Canvas.W))),
          ClipHeight(static_cast<uint64_t>(std::clamp(Height, 0, Canvas.H))),
          Xor(Canvas.Mode == TPenMode::Xor),
          Value(Xor ? TCanvas::Rgb(Color) : TCanvas::Rgb(Color) | TCanvas::Opaque),
          // A dirty box that holds the clip box already cannot grow: no need to follow the pixels.
          Track(Canvas.Dirty.X1 > 0 || Canvas.Dirty.Y1 > 0 ||
                static_cast<uint64_t>(Canvas.Dirty.X2) < ClipWidth ||
                static_cast<uint64_t>(Canvas.Dirty.Y2) < ClipHeight) {}
    ~TPixelBatch() {
        if (X1 <= X2)
            Canvas.GrowDirty(static_cast<int32_t>(X1), static_cast<int32_t>(Y1), static_cast<int32_t>(X2 + 1),
                             static_cast<int32_t>(Y2 + 1));
    }
    TPixelBatch(const TPixelBatch&) = delete;
    TPixelBatch& operator=(const TPixelBatch&) = delete;

    void Put(int32_t X, int32_t Y) {
        // Left and above the clip box the differences wrap round to huge numbers.
        const uint64_t PX = static_cast<uint64_t>(X - Left), PY = static_cast<uint64_t>(Y - Top);
        if ((PX >= ClipWidth) | (PY >= ClipHeight)) return;
        uint32_t& P = Pixels[PY * Stride + PX];
        if (Xor)
            P ^= static_cast<uint32_t>(Value);
        else
            P = static_cast<uint32_t>(Value);
        if (!Track) return;
        X1 = PX < X1 ? PX : X1;
        X2 = PX > X2 ? PX : X2;
        Y1 = PY < Y1 ? PY : Y1;
        Y2 = PY > Y2 ? PY : Y2;
    }

  private:
    // None of these has the type of a pixel, so writing a pixel cannot change them and they
    // stay in registers.
    TCanvas& Canvas;
    uint32_t* Pixels;
    uint64_t Stride;
    int64_t Left, Top;
    uint64_t ClipWidth, ClipHeight;
    bool Xor;
    uint64_t Value; // the opaque colour in copy mode, the bits to flip in XOR mode
    bool Track;
    uint64_t X1 = UINT64_MAX, Y1 = UINT64_MAX, X2 = 0, Y2 = 0; // inclusive; empty while X1 > X2
};
