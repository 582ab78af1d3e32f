/*
 * Draws on small in-memory canvases and compares the result with expected pictures, single pixels,
 * dirty boxes or a twin canvas painted by other calls. Pictures are compared either as text, which
 * reads colours through Pixel, or as the raw buffer words, which also catch a wrong top byte. The
 * XOR tests rely on a pixel returning to its old colour when it is covered twice, so double
 * coverage and repeatability both show. The batch tests at the end take SetPixel as the reference
 * and require the faster paths to match it in pixels and in dirty box.
 */
#include "Canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {
// Colours given to the canvas hold red in the low byte and blue in the third. The buffer stores
// them the other way round under a top byte of 0xFF, so these constants compare with Pixel but not
// with words from Bits.
constexpr uint32_t PenColor = 0x000000FF;   // red
constexpr uint32_t BrushColor = 0x00FF0000; // blue
constexpr uint32_t Black = 0;

// Reads the buffer as one run of Width * Height words, which holds only while rows follow each
// other without padding.
std::vector<uint32_t> Copy(const TCanvas& C) {
    return {C.Bits(), C.Bits() + C.Width() * C.Height()};
}

// A picture with a different colour in nearly every pixel, for the XOR checks.
void PaintNoise(TCanvas& C) {
    // Writes through SetPixel, so the pen mode must still be the plain one and the canvas is dirty
    // afterwards. Callers therefore set XOR after this call. Pixel (1, 0) gets 37 * 0x010305 =
    // 0x256FB9, and (0, 0) stays black.
    for (int32_t Y = 0; Y < C.Height(); ++Y)
        for (int32_t X = 0; X < C.Width(); ++X)
            C.SetPixel(X, Y, ((X * 37 + Y * 101) * 0x010305u) & 0xFFFFFF);
}

// The canvas as text, one string per row: P pen, B brush, . black, ? anything else.
std::vector<std::string> Picture(const TCanvas& C) {
    std::vector<std::string> Rows;
    for (int32_t Y = 0; Y < C.Height(); ++Y) {
        std::string Row;
        for (int32_t X = 0; X < C.Width(); ++X) {
            const uint32_t P = C.Pixel(X, Y);
            Row += P == PenColor ? 'P' : P == BrushColor ? 'B' : P == Black ? '.' : '?';
        }
        Rows.push_back(Row);
    }
    return Rows;
}

// Neither the pen width nor the pen mode is set here, so tests that use this canvas directly also
// rely on the defaults: a pen one pixel wide that overwrites.
TCanvas Blank(int32_t W, int32_t H) {
    TCanvas C(W, H);
    C.SetPenColor(PenColor);
    C.SetBrushColor(BrushColor);
    return C;
}
} // namespace

TEST(Canvas, KeepsPixelsInTheWindowsOrderAndReadsColoursBack) {
    TCanvas C(4, 3);
    EXPECT_EQ(C.BytesPerLine(), 16);
    C.SetPixel(1, 2, 0x00332211);
    // Row 2 of a canvas 4 wide starts at word 8, so (1, 2) is word 9. The low byte 0x11 is red and
    // moves up to bits 16 to 23 in the buffer.
    EXPECT_EQ(C.Bits()[2 * 4 + 1], 0xFF112233u);
    EXPECT_EQ(C.Pixel(1, 2), 0x00332211u);
    EXPECT_EQ(C.Bits()[0], 0xFF000000u) << "a fresh canvas is opaque black";
    // Width and height are the first coordinates outside: on a 4 x 3 canvas, column 4 and row 3
    // already read as NoPixel.
    EXPECT_EQ(C.Pixel(-1, 0), TCanvas::NoPixel);
    EXPECT_EQ(C.Pixel(4, 0), TCanvas::NoPixel);
    EXPECT_EQ(C.Pixel(0, 3), TCanvas::NoPixel);
}

TEST(Canvas, ResizeGivesABlackBufferOfTheNewSize) {
    TCanvas C(3, 3);
    C.SetPixel(0, 0, 0x123456);
    C.SetPenWidth(3);
    C.Resize(5, 2);
    EXPECT_EQ(C.Width(), 5);
    EXPECT_EQ(C.Height(), 2);
    // All 10 words are checked, including the first, which held a colour before: the old picture
    // is dropped, while the pen settings outlive the new buffer.
    EXPECT_EQ(Copy(C), std::vector<uint32_t>(10, 0xFF000000u));
    EXPECT_EQ(C.PenWidth(), 3);
    // A negative width counts as zero instead of reaching the allocation.
    C.Resize(-4, 7);
    EXPECT_EQ(C.Width(), 0);
    C.Rectangle(0, 0, 10, 10); // nothing to draw on, and no harm
}

// A window stored far larger than any memory must not leave a size without its pixels.
TEST(Canvas, AResizeWithoutMemoryKeepsTheCanvasAsItWas) {
    TCanvas C(3, 2);
    C.SetPixel(2, 1, 0x123456);
    // This asks for nearly 2^62 pixels of four bytes each. The size may change only once the
    // buffer exists, otherwise later drawing would clip to a size that has no pixels behind it.
    EXPECT_ANY_THROW(C.Resize(INT32_MAX, INT32_MAX));
    EXPECT_EQ(C.Width(), 3);
    EXPECT_EQ(C.Height(), 2);
    EXPECT_EQ(C.Pixel(2, 1), 0x123456u);
    C.Rectangle(0, 0, INT32_MAX, INT32_MAX); // draws within the pixels it has
    // (2, 1) is the last pixel of the canvas. The right and bottom sides of the outline lie far
    // outside, so the fill reaches it, not the pen.
    EXPECT_EQ(C.Pixel(2, 1), C.BrushColor());
}

TEST(Canvas, RectangleLeavesTheRightAndBottomEdgesOut) {
    TCanvas C = Blank(9, 7);
    // Corners (1, 1) and (6, 5) cover columns 1 to 5 and rows 1 to 4, an area of 5 x 4 pixels
    // including the outline.
    C.Rectangle(1, 1, 6, 5);
    const std::vector<std::string> Expected = {
        ".........", //
        ".PPPPP...", //
        ".PBBBP...", //
        ".PBBBP...", //
        ".PPPPP...", //
        ".........", //
        ".........",
    };
    EXPECT_EQ(Picture(C), Expected);

    TCanvas Reversed = Blank(9, 7);
    Reversed.Rectangle(6, 5, 1, 1);
    EXPECT_EQ(Picture(Reversed), Expected) << "corners in either order";

    TCanvas Flat = Blank(9, 7);
    Flat.Rectangle(2, 2, 2, 6);
    EXPECT_EQ(Copy(Flat), Copy(TCanvas(9, 7))) << "a box without width covers nothing";
}

TEST(Canvas, RectangleOutlineIsAsWideAsThePen) {
    TCanvas C = Blank(8, 7);
    C.SetPenWidth(2);
    // The box covers columns 0 to 6 and rows 0 to 5. A pen of width 2 grows inwards from its edge,
    // which leaves columns 2 to 4 and rows 2 to 3 for the brush.
    C.Rectangle(0, 0, 7, 6);
    const std::vector<std::string> Expected = {
        "PPPPPPP.", //
        "PPPPPPP.", //
        "PPBBBPP.", //
        "PPBBBPP.", //
        "PPPPPPP.", //
        "PPPPPPP.", //
        "........",
    };
    EXPECT_EQ(Picture(C), Expected);
}

TEST(Canvas, FrameRectDrawsABorderInTheBrushAndLeavesTheInside) {
    TCanvas C = Blank(7, 6);
    // A colour that is neither pen nor brush shows as ? in the picture, so a fill of the inside
    // would be noticed.
    C.SetPixel(3, 2, 0x00123456);
    C.FrameRect(1, 1, 6, 5);
    const std::vector<std::string> Expected = {
        ".......", //
        ".BBBBB.", //
        ".B.?.B.", //
        ".B...B.", //
        ".BBBBB.", //
        ".......",
    };
    EXPECT_EQ(Picture(C), Expected);
}

TEST(Canvas, EllipseIsInscribedInTheBox) {
    struct Case {
        int32_t W, H;
        std::vector<std::string> Expected;
    };
    // The right and bottom edges are left out here as well, so each ellipse spans its whole
    // canvas. Boxes of one or two pixels have no room for a fill and come out entirely in the pen.
    const Case Cases[] = {
        {1, 1, {"P"}},
        {2, 2, {"PP", "PP"}},
        {5, 5, {".PPP.", "PBBBP", "PBBBP", "PBBBP", ".PPP."}},
        {6, 6, {".PPPP.", "PBBBBP", "PBBBBP", "PBBBBP", "PBBBBP", ".PPPP."}},
        {8, 4, {".PPPPPP.", "PBBBBBBP", "PBBBBBBP", ".PPPPPP."}},
    };
    for (const Case& K : Cases) {
        TCanvas C = Blank(K.W, K.H);
        C.Ellipse(0, 0, K.W, K.H);
        EXPECT_EQ(Picture(C), K.Expected) << K.W << "x" << K.H;
    }
}

TEST(Canvas, LargeEllipseTouchesEverySideOfItsBoxAndIsSymmetric) {
    // Even and odd sides are mixed because the centre falls between two pixels for an even side
    // and on a pixel for an odd one.
    for (const auto& [W, H] : std::vector<std::pair<int32_t, int32_t>>{{20, 20}, {19, 11}, {30, 7}}) {
        // A margin of one pixel surrounds the box, which then covers columns 1 to W and rows 1 to
        // H. Anything drawn too far out lands in the margin.
        TCanvas C = Blank(W + 2, H + 2);
        C.Ellipse(1, 1, W + 1, H + 1);
        const std::vector<std::string> P = Picture(C);
        EXPECT_EQ(P.front(), std::string(W + 2, '.'));
        EXPECT_EQ(P.back(), std::string(W + 2, '.'));
        bool Left = false, Right = false;
        for (int32_t Y = 0; Y < H + 2; ++Y) {
            EXPECT_EQ(P[Y], std::string(P[Y].rbegin(), P[Y].rend())) << "row " << Y;
            // Row Y mirrors row H + 1 - Y: with H = 7, row 1 pairs with row 7. Thanks to this,
            // checking the top row below also settles the bottom one.
            EXPECT_EQ(P[Y], P[H + 1 - Y]) << "row " << Y;
            EXPECT_EQ(P[Y][0], '.');
            Left = Left || P[Y][1] != '.';
            Right = Right || P[Y][W] != '.';
        }
        EXPECT_TRUE(Left && Right);
        EXPECT_NE(P[1], std::string(W + 2, '.'));
        EXPECT_EQ(P[1][1], '.') << "the corners of the box stay out";
    }
}

TEST(Canvas, LineToStopsBeforeItsEndPointAndMovesThePen) {
    struct Case {
        int32_t X1, Y1, X2, Y2;
        std::vector<std::pair<int32_t, int32_t>> Pixels;
    };
    // A reversed line is not the same set of pixels, since the end left out is the other one: 1 to
    // 5 draws columns 1 to 4, 5 to 1 draws 5 to 2. From (0, 0) to (4, 2) the exact heights at
    // columns 1 and 3 are 0.5 and 1.5, and both go to the larger row.
    const Case Cases[] = {
        {1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}}, {5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        {3, 0, 3, 3, {{3, 0}, {3, 1}, {3, 2}}},         {0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}}, {2, 2, 2, 2, {}},
    };
    for (const Case& K : Cases) {
        TCanvas C = Blank(8, 6);
        C.MoveTo(K.X1, K.Y1);
        C.LineTo(K.X2, K.Y2);
        TCanvas Expected = Blank(8, 6);
        for (const auto& [X, Y] : K.Pixels)
            Expected.SetPixel(X, Y, PenColor);
        EXPECT_EQ(Picture(C), Picture(Expected)) << K.X1 << "," << K.Y1 << " to " << K.X2 << "," << K.Y2;
    }
    TCanvas C = Blank(8, 6);
    C.MoveTo(1, 1);
    C.LineTo(4, 1);
    C.LineTo(4, 4);
    // The first line left (4, 1) out and only moved the pen there; the second draws it as its own
    // first pixel.
    EXPECT_EQ(C.Pixel(4, 1), PenColor) << "the next line starts where the last one ended";
    EXPECT_EQ(C.Pixel(4, 4), Black);
}

TEST(Canvas, WidePenOutlineMeetsAtTheCornersWithoutOverlap) {
    // Drawn in XOR on black: a pixel that two sides covered would be black again.
    TCanvas C = Blank(13, 12);
    C.SetPenMode(TPenMode::Xor);
    C.SetPenWidth(3);
    C.MoveTo(3, 3);
    C.LineTo(3, 8);
    C.LineTo(9, 8);
    C.LineTo(9, 3);
    C.LineTo(3, 3);
    for (int32_t Y = 0; Y < 12; ++Y)
        for (int32_t X = 0; X < 13; ++X) {
            // A width of 3 reaches one pixel to either side of the path. The sides at columns 3
            // and 9 cover 2 to 4 and 8 to 10, those at rows 3 and 8 cover 2 to 4 and 7 to 9, and
            // columns 5 to 7 by rows 5 to 6 stay empty.
            const bool InBand =
                X >= 2 && X <= 10 && Y >= 2 && Y <= 9 && !(X >= 5 && X <= 7 && Y >= 5 && Y <= 6);
            EXPECT_EQ(C.Pixel(X, Y), InBand ? PenColor : Black) << X << "," << Y;
        }
}

TEST(Canvas, ClipsToTheBuffer) {
    TCanvas C = Blank(6, 6);
    // Clipping must cut the finished shape, not shrink the box first, or the outline would move to
    // the canvas edge. The visible sides are column 2 and row 2.
    C.Rectangle(-5, -5, 3, 3);
    EXPECT_EQ(Picture(C)[0], "BBP...") << "only the right and bottom sides of the outline show";
    EXPECT_EQ(C.Pixel(2, 2), PenColor);

    TCanvas Far = Blank(6, 6);
    // The width here is 2^32 - 1, more than a signed 32-bit value holds, and the box ends above
    // row 0.
    Far.Rectangle(INT_MIN, INT_MIN, INT_MAX, -1);
    Far.Ellipse(100, 100, 200, 300);
    Far.FrameRect(-10, 7, 20, 20);
    Far.MoveTo(INT_MIN, 10);
    Far.LineTo(INT_MAX, 10);
    Far.SetPixel(-1, 0, PenColor);
    Far.SetPixel(6, 0, PenColor);
    EXPECT_EQ(Copy(Far), Copy(TCanvas(6, 6)));

    TCanvas Diagonal = Blank(6, 6);
    // Each axis spans 4,000,000,000, again beyond signed 32 bits. The clipped part must still pass
    // exactly through (0, 0) to (5, 5).
    Diagonal.MoveTo(-2000000000, -2000000000);
    Diagonal.LineTo(2000000000, 2000000000);
    for (int32_t I = 0; I < 6; ++I)
        EXPECT_EQ(Diagonal.Pixel(I, I), PenColor) << I;
    EXPECT_EQ(Diagonal.Pixel(1, 0), Black);
}

TEST(Canvas, EveryPrimitiveDrawnTwiceInXorRestoresThePicture) {
    struct Shape {
        const char* Name;
        std::function<void(TCanvas&, int32_t, int32_t, int32_t, int32_t)> Draw;
    };
    const Shape Shapes[] = {
        {"Rectangle",
         [](TCanvas& C, int32_t A, int32_t B, int32_t X, int32_t Y) { C.Rectangle(A, B, X, Y); }},
        {"Ellipse", [](TCanvas& C, int32_t A, int32_t B, int32_t X, int32_t Y) { C.Ellipse(A, B, X, Y); }},
        {"FrameRect",
         [](TCanvas& C, int32_t A, int32_t B, int32_t X, int32_t Y) { C.FrameRect(A, B, X, Y); }},
        {"Line",
         [](TCanvas& C, int32_t A, int32_t B, int32_t X, int32_t Y) {
             // LineTo moves the pen, so each drawing sets its start again; otherwise the second
             // pass would take another path and not undo the first.
             C.MoveTo(A, B);
             C.LineTo(X, Y);
         }},
        {"Outline",
         [](TCanvas& C, int32_t A, int32_t B, int32_t X, int32_t Y) {
             C.MoveTo(A, B);
             C.LineTo(A, Y);
             C.LineTo(X, Y);
             C.LineTo(X, B);
             C.LineTo(A, B);
         }},
        {"Pixel", [](TCanvas& C, int32_t A, int32_t B, int32_t X,
                     int32_t Y) { C.SetPixel((A + X) / 2, (B + Y) / 2, 0x00ABCDEF); }},
    };
    // These include a single pixel, a box narrower than the wider pens, one reaching past the
    // canvas, reversed corners and the full canvas. The midpoint used by the Pixel shape lies on
    // the canvas for each of them, for example (2, 14) for the fourth.
    const int32_t Boxes[][4] = {
        {3, 4, 17, 12}, {5, 5, 6, 6},   {5, 5, 7, 7},  {-3, -2, 8, 30},
        {18, 12, 2, 1}, {0, 0, 20, 16}, {4, 9, 15, 3},
    };
    for (const Shape& S : Shapes)
        for (int32_t Width : {1, 2, 3, 4})
            for (const auto& Box : Boxes) {
                TCanvas C = Blank(20, 16);
                PaintNoise(C);
                C.SetPenMode(TPenMode::Xor);
                C.SetPenWidth(Width);
                const std::vector<uint32_t> Before = Copy(C);
                S.Draw(C, Box[0], Box[1], Box[2], Box[3]);
                // Without this check a shape that draws nothing would pass the comparison after
                // the second drawing.
                EXPECT_NE(Copy(C), Before) << S.Name << " drew nothing";
                S.Draw(C, Box[0], Box[1], Box[2], Box[3]);
                EXPECT_EQ(Copy(C), Before) << S.Name << " width " << Width << " box " << Box[0] << ","
                                           << Box[1] << "," << Box[2] << "," << Box[3];
            }
}

TEST(Canvas, TheDirtyBoxHoldsWhatWasWrittenSinceItWasTaken) {
    TCanvas C = Blank(10, 8);
    EXPECT_TRUE(C.TakeDirty().Empty());
    C.SetPixel(7, 1, PenColor);
    C.Rectangle(-3, 4, 3, 20); // clipped to the buffer
    // One box encloses both writes: the pixel gives row 1 and the exclusive right edge 8, the
    // clipped rectangle gives column 0 and the bottom edge 8.
    const TCanvas::TDirtyBox Box = C.TakeDirty();
    EXPECT_EQ(Box.X1, 0);
    EXPECT_EQ(Box.Y1, 1);
    EXPECT_EQ(Box.X2, 8);
    EXPECT_EQ(Box.Y2, 8);
    EXPECT_TRUE(C.TakeDirty().Empty());
    C.SetPixel(20, 20, PenColor); // wholly outside: nothing written
    EXPECT_TRUE(C.TakeDirty().Empty());
}

// The batch paths must give what SetPixel gives pixel by pixel: the same colours, by the same
// pen mode, clipped the same way, and the same dirty box.
namespace {
struct TBatchCase {
    const char* Name;
    int32_t X, Y, Count; // a row of pixels from (X, Y)
    uint64_t Bits[3];
};
const TBatchCase BatchCases[] = {
    {"inside", 2, 3, 12, {0b101100111011, 0, 0}},
    {"across words", -5, 1, 150, {0x8000000000000001, 0xF0F0F0F0F0F0F0F0, 0x3FFFFF}},
    {"cut left and right", -3, 0, 40, {0xFFFFFFFFFF, 0, 0}},
    {"bits past the count", 4, 2, 10, {~uint64_t{0}, 0, 0}},
    {"nothing set", 0, 4, 20, {0, 0, 0}},
    {"row above", 0, -1, 20, {0xFFFFF, 0, 0}},
    {"row below", 0, 7, 20, {0xFFFFF, 0, 0}},
    {"wholly right", 30, 2, 20, {0xFFFFF, 0, 0}},
};

// Bits count from the lowest of each word: I = 130 is bit 2 of word 2. Three words limit Count to
// 192.
bool BitOf(const TBatchCase& K, int32_t I) {
    return (K.Bits[I / 64] >> (I % 64)) & 1;
}

// The same noisy picture twice, in one pen mode and with nothing dirty yet: one canvas for the
// batch path, one for SetPixel.
void NoisyTwins(TCanvas& Fast, TCanvas& Slow, int32_t W, int32_t H, TPenMode Mode) {
    // The noise has to come before the mode, and the dirty box is emptied after it, so that only
    // the tested calls show up.
    for (TCanvas* C : {&Fast, &Slow}) {
        *C = Blank(W, H);
        PaintNoise(*C);
        C->TakeDirty();
        C->SetPenMode(Mode);
    }
}

std::vector<int32_t> Corners(const TCanvas::TDirtyBox& B) {
    return {B.X1, B.Y1, B.X2, B.Y2};
}
} // namespace

TEST(Canvas, RowPixelsAreSetPixelForEachBit) {
    for (const TBatchCase& K : BatchCases)
        for (TPenMode Mode : {TPenMode::Copy, TPenMode::Xor})
            for (bool WithBackground : {false, true}) {
                TCanvas Fast, Slow;
                NoisyTwins(Fast, Slow, 23, 7, Mode);
                const std::string Name = std::string(K.Name) + (WithBackground ? " with background" : "");
                if (WithBackground)
                    Fast.SetRowPixels(K.X, K.Y, K.Bits, K.Count, 0x00C0FFEE, 0x00BADBAD);
                else
                    Fast.SetRowPixels(K.X, K.Y, K.Bits, K.Count, 0x00C0FFEE);
                for (int32_t I = 0; I < K.Count; ++I)
                    if (BitOf(K, I))
                        Slow.SetPixel(K.X + I, K.Y, 0x00C0FFEE);
                    else if (WithBackground)
                        Slow.SetPixel(K.X + I, K.Y, 0x00BADBAD);
                EXPECT_EQ(Copy(Fast), Copy(Slow)) << Name;
                const TCanvas::TDirtyBox A = Fast.TakeDirty(), B = Slow.TakeDirty();
                // Emptiness is compared first, as the corners matter only for a box that holds
                // something.
                EXPECT_EQ(A.Empty(), B.Empty()) << Name;
                if (!B.Empty()) {
                    EXPECT_EQ(Corners(A), Corners(B)) << Name;
                }
            }
}

TEST(Canvas, APixelBatchIsSetPixelForEachPixelInItsClipBox) {
    // Pixels given from an origin of (-4, 2), kept to the first 15 x 5 pixels of the canvas.
    const std::vector<std::pair<int32_t, int32_t>> Points = {{-4, 2}, {10, 6}, {10, 6}, {-5, 3}, {11, 7},
                                                             {0, 1},  {14, 4}, {30, 3}, {1, 9},  {-4, 7}};
    auto InClip = [](int32_t PX, int32_t PY) { return PX >= 0 && PX < 15 && PY >= 0 && PY < 5; };
    for (TPenMode Mode : {TPenMode::Copy, TPenMode::Xor}) {
        TCanvas Fast, Slow;
        NoisyTwins(Fast, Slow, 17, 6, Mode);
        {
            // Canvas coordinates are (X + 4, Y - 2). Of the points, (-4, 2) lands on (0, 0) and
            // (10, 6) on (14, 4), the two extremes of the clip box; the latter comes twice and so
            // cancels in XOR. (11, 7) lands on (15, 5), which the canvas has but the clip box does
            // not. The braces end the batch, and only then does the dirty box grow.
            TPixelBatch Batch(Fast, 0x00123456, -4, 2, 15, 5);
            for (const auto& [X, Y] : Points)
                Batch.Put(X, Y);
            EXPECT_TRUE(Fast.TakeDirty().Empty()) << "the box grows when the batch ends";
        }
        for (const auto& [X, Y] : Points)
            if (InClip(X + 4, Y - 2)) Slow.SetPixel(X + 4, Y - 2, 0x00123456);
        EXPECT_EQ(Copy(Fast), Copy(Slow));
        EXPECT_EQ(Corners(Fast.TakeDirty()), Corners(Slow.TakeDirty()));
    }
    // A dirty box that holds the clip box already stays as it is.
    TCanvas Fast, Slow;
    NoisyTwins(Fast, Slow, 17, 6, TPenMode::Copy);
    // Two opposite corners make the dirty box the full 17 x 6 canvas before the batch starts.
    Fast.SetPixel(0, 0, 0x00123456);
    Fast.SetPixel(16, 5, 0x00123456);
    {
        TPixelBatch Batch(Fast, 0x00123456, -4, 2, 15, 5);
        for (const auto& [X, Y] : Points)
            Batch.Put(X, Y);
    }
    EXPECT_EQ(Corners(Fast.TakeDirty()), std::vector<int32_t>({0, 0, 17, 6}));
    Slow.SetPixel(0, 0, 0x00123456);
    Slow.SetPixel(16, 5, 0x00123456);
    for (const auto& [X, Y] : Points)
        if (InClip(X + 4, Y - 2)) Slow.SetPixel(X + 4, Y - 2, 0x00123456);
    EXPECT_EQ(Copy(Fast), Copy(Slow));

    TCanvas Small = Blank(3, 3);
    {
        TPixelBatch Batch(Small, 0x00123456); // the whole canvas, no origin
        // Both points are just outside, so the batch ends without having written and must leave
        // the dirty box empty.
        Batch.Put(3, 0);
        Batch.Put(0, -1);
    }
    EXPECT_TRUE(Small.TakeDirty().Empty());
    EXPECT_EQ(Copy(Small), Copy(Blank(3, 3)));
}
