// The Colors page's preview: a paint box over a canvas of its own, drawn with the
// board's canvas operations, and the picture it shows of a set of colours.
#pragma once

#include "Canvas.h"
#include "u_Types.h"

#include <QImage>
#include <QWidget>

#include <array>

struct TColorSet {
    TColor Back = 0;
    TColor Grid = 0;
    TColor GridBold = 0;
    std::array<TColor, 8> Cells{}; // states 1..8
};

// The background, the grid of 8-pixel squares with every BoldStep-th line bold (none
// when BoldStep < 2), and sample cells of the eight states as circles.
void PaintColorSample(TCanvas& Canvas, const TColorSet& Colors, int32_t BoldStep);

// A paint box that shows its canvas; whoever draws on the canvas asks for the repaint.
class TCanvasBox : public QWidget {
  public:
    TCanvasBox(int Width, int Height);
    TCanvas Canvas;

  protected:
    void paintEvent(QPaintEvent* Event) override;
};

// The canvas as an image over the same memory, valid while the canvas keeps its size.
QImage CanvasImage(const TCanvas& Canvas);

// 0x00BBGGRR and Qt's colours.
QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);
