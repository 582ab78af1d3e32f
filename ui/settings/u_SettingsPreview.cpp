/*
 * Draws a sample of a colour set into an in-memory canvas and shows that canvas in a widget.
 * PaintColorSample works from back to front: background, thin grid, bold lines, then cells, each
 * step painting over the one before. The widget copies the canvas to the screen when Qt asks for a
 * paint, so fresh drawing shows only after a repaint. Two small functions convert between packed
 * colours and Qt's.
 */
#include "u_SettingsPreview.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr int32_t Square = 8; // a grid square with its line

// A sample cell: a circle filling grid square (X, Y) inside its lines.
void SampleCell(TCanvas& Canvas, int32_t X, int32_t Y, TColor Color) {
    // Pen and brush share the colour, so the circle has no visible outline. For X = 2 its box runs
    // from 17 to 24, between the lines at 16 and 24.
    Canvas.SetBrushColor(Color);
    Canvas.SetPenColor(Color);
    Canvas.Ellipse(X * Square + 1, Y * Square + 1, X * Square + Square, Y * Square + Square);
}
} // namespace

void PaintColorSample(TCanvas& Canvas, const TColorSet& Colors, int32_t BoldStep) {
    // The one pixel taken off leaves room for the closing line: a width of 137 gives C = 17, whose
    // line at 136 is the last pixel column.
    const int32_t C = (Canvas.Width() - 1) / Square, R = (Canvas.Height() - 1) / Square;
    Canvas.SetPenMode(TPenMode::Copy);
    Canvas.SetPenWidth(1);
    Canvas.SetBrushColor(Colors.Back);
    Canvas.SetPenColor(Colors.Back);
    Canvas.Rectangle(0, 0, Canvas.Width(), Canvas.Height());
    // Lines i = 1, n + 1, 2n + 1, ... are drawn again in bold when n > 1.
    auto Lines = [&](TColor Color, int32_t Step) {
        Canvas.SetPenColor(Color);
        for (int32_t I = 0; I <= C; ++I)
            if (Step == 1 || (I + Step - 1) % Step == 0) {
                Canvas.MoveTo(I * Square, 0);
                Canvas.LineTo(I * Square, R * Square);
            }
        for (int32_t J = 0; J <= R; ++J)
            if (Step == 1 || (J + Step - 1) % Step == 0) {
                Canvas.MoveTo(0, J * Square);
                Canvas.LineTo(C * Square, J * Square);
            }
    };
    // The thin grid comes first, so that the bold colour wins where both draw.
    Lines(Colors.Grid, 1);
    if (BoldStep > 1) Lines(Colors.GridBold, BoldStep);
    // State S uses columns 2S - 1 and 2S, except in row 7, where the eight states stand side by
    // side. State 8 reaches column 16, so the full sample needs 17 by 9 squares, or 137 by 73
    // pixels with the closing lines.
    for (int32_t S = 1; S <= 8; ++S) {
        const TColor Color = Colors.Cells[S - 1];
        const TPoint Squares[] = {{2 * S - 1, 1}, {2 * S - 1, 2}, {2 * S - 1, 3}, {2 * S, 4},
                                  {2 * S - 1, 5}, {S, 7},         {2 * S - 1, 8}, {2 * S, 8}};
        for (const TPoint& P : Squares)
            SampleCell(Canvas, P.X, P.Y, Color);
    }
}

TCanvasBox::TCanvasBox(int Width, int Height) : Canvas(Width, Height) {
    setFixedSize(Width, Height);
}

void TCanvasBox::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, CanvasImage(Canvas));
}

QImage CanvasImage(const TCanvas& Canvas) {
    // No pixels are copied, so the canvas must outlive the image. The const pointer makes Qt take
    // a copy before anything writes to the image.
    return QImage(reinterpret_cast<const uchar*>(Canvas.Bits()), Canvas.Width(), Canvas.Height(),
                  Canvas.BytesPerLine(), QImage::Format_RGB32);
}

QColor ToQColor(TColor Color) {
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

TColor FromQColor(const QColor& Color) {
    return static_cast<TColor>(Color.red()) | static_cast<TColor>(Color.green()) << 8 |
           static_cast<TColor>(Color.blue()) << 16;
}
