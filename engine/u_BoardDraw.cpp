// The drawing of the board view straight onto the paint box's canvas.
#include "u_Board.h"

#include "Canvas.h"
#include "u_MainServices.h"
#include "u_Selection.h"

#include <algorithm>
#include <cstdlib>

bool FrameDrawn = false;
TRect LastFrameRect;
TColor LastFrameColor = 0;

namespace {
constexpr TColor FrameColor = 0x00FF00FF;
constexpr int32_t FramePenWidth = 3;

// The colour of a state, limited to the states in use.
TColor StateColor(const TBoard& B, TCellState State) {
    int32_t S = State;
    if (S > B.MaxColors) S = B.MaxColors;
    if (S == 0) return BackColor;
    return S >= 1 && S <= 8 ? CellColors[S] : CellColors[1];
}

void SetColors(TCanvas& Canvas, TColor Color) {
    // Cells of one state come in long runs, so the canvas is told only of real changes.
    if (Canvas.BrushColor() != Color) Canvas.SetBrushColor(Color);
    if (Canvas.PenColor() != Color) Canvas.SetPenColor(Color);
}

void PaintCell(const TBoard& B, TCanvas& Canvas, int32_t X, int32_t Y, TCellState State, bool SetColour) {
    if (X < B.ViewLeft || Y < B.ViewTop || X >= B.ViewLeft + B.ViewCols || Y >= B.ViewTop + B.ViewRows ||
        X > B.MaxCoord || Y > B.MaxCoord)
        return;
    if (SetColour) SetColors(Canvas, StateColor(B, State));
    const int32_t C = B.CellSize;
    const int32_t PX = C * (X - B.ViewLeft), PY = C * (Y - B.ViewTop);
    if (C == 1) {
        Canvas.SetPixel(PX, PY, Canvas.PenColor());
        return;
    }
    TCellShape Shape = B.CellShape;
    if ((Shape == 2 || Shape == 3) && C <= 5) Shape = 1;
    // At size 2 the square reaches into the next cell: there is no grid to spare.
    const int32_t L = C > 2 ? C : 3;
    switch (Shape) {
    case 1:
        Canvas.Rectangle(PX + 1, PY + 1, PX + L, PY + L);
        break;
    case 3:
        Canvas.Ellipse(PX + 1, PY + 1, PX + L, PY + L);
        break;
    case 4:
        Canvas.FrameRect(PX + 1, PY + 1, PX + L, PY + L);
        break;
    default:
        Canvas.Rectangle(PX + 2, PY + 2, PX + L - 1, PY + L - 1);
        break;
    }
}

void Line(TCanvas& Canvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}

// The grid lines of the view on a multiple of Step (a negative step counts as its
// size). A step of 0, which a stored setting may hold, has no multiples: no lines.
void GridLines(const TBoard& B, TCanvas& Canvas, int32_t Step) {
    if (Step == 0) return;
    const int32_t C = B.CellSize;
    for (int32_t I = 0; I <= B.ViewCols; ++I)
        if ((I + B.ViewLeft) % Step == 0) Line(Canvas, C * I, 0, C * I, C * B.ViewRows);
    for (int32_t J = 0; J <= B.ViewRows; ++J)
        if ((J + B.ViewTop) % Step == 0) Line(Canvas, 0, C * J, C * B.ViewCols, C * J);
}
} // namespace

void TBoard::Redraw(TRedrawFlags Flags) {
    // The selection's XOR drawings go first, or the background would leave its
    // memory of what is on the screen wrong.
    if (Selection) {
        Selection->ShowCells(false);
        Selection->HideFrame();
    }
    ViewCols = (MainForm().BoardWidth() - 1) / CellSize;
    ViewRows = (MainForm().BoardHeight() - 1) / CellSize;
    SetViewOrigin({ViewLeft, ViewTop});

    TCanvas* Canvas = MainForm().BoardCanvas();
    if (Canvas) {
        const int32_t C = CellSize;
        SetColors(*Canvas, BackColor);
        Canvas->Rectangle(0, 0, MainForm().BoardWidth(), MainForm().BoardHeight());
        if (ShowGrid) {
            if (C > 3) {
                Canvas->SetPenColor(GridColor);
                GridLines(*this, *Canvas, 1);
            }
            if (ShowBoldLines && C > 2) {
                Canvas->SetPenColor(GridBoldColor);
                GridLines(*this, *Canvas, BoldLinesStep);
            }
        }
        // The edge lines close the drawn area whatever the grid shows.
        Canvas->SetPenColor(GridBoldColor);
        Line(*Canvas, C * ViewCols + 1, 0, C * ViewCols + 1, C * ViewRows + 1);
        Line(*Canvas, 0, C * ViewRows + 1, C * ViewCols + 1, C * ViewRows + 1);
    }

    // Without a paint box the cells are visited only to rebuild the box around them.
    if ((Flags & rfCells) && (Canvas || (Flags & rfBounds))) {
        const bool Bounds = Flags & rfBounds;
        if (Bounds) CellBox = {MaxCoord, MaxCoord, MinCoord, MinCoord};
        for (TCellState S = 1; S <= 8; ++S) {
            if (StateCounts[S] <= 0) continue;
            if (Canvas) SetColors(*Canvas, CellColors[S]);
            for (int32_t BI = BlockBox.Left; BI <= BlockBox.Right; ++BI)
                for (int32_t BJ = BlockBox.Top; BJ <= BlockBox.Bottom; ++BJ) {
                    const TBlob& Blob = Block(BI, BJ);
                    if (Blob.Count == 0) continue;
                    for (int32_t I = 0; I < 10; ++I)
                        for (int32_t J = 0; J < 10; ++J) {
                            if (Blob.Cells[I][J] != S) continue;
                            const int32_t X = MinCoord + 10 * BI + I, Y = MinCoord + 10 * BJ + J;
                            if (Canvas) PaintCell(*this, *Canvas, X, Y, S, true);
                            if (Bounds) {
                                CellBox.Left = std::min(CellBox.Left, X);
                                CellBox.Top = std::min(CellBox.Top, Y);
                                CellBox.Right = std::max(CellBox.Right, X);
                                CellBox.Bottom = std::max(CellBox.Bottom, Y);
                            }
                        }
                }
        }
    }

    if (Selection) {
        Selection->ShowFrame();
        Selection->ShowCells(true);
    }
    MainForm().UpdateSttBar(true);
}

void TBoard::DrawCell(int32_t X, int32_t Y, TCellState State, bool SetColour) {
    if (TCanvas* Canvas = MainForm().BoardCanvas()) PaintCell(*this, *Canvas, X, Y, State, SetColour);
}

void TBoard::DrawLine(TPoint P1, TPoint P2, TCellState State, bool Inclusive, bool Draw) {
    int32_t DX = std::abs(P2.X - P1.X), DY = std::abs(P2.Y - P1.Y);
    if (Inclusive) {
        ++DX;
        ++DY;
    }
    const bool XMajor = DY < DX;
    const int32_t Major = XMajor ? DX : DY, Minor = XMajor ? DY : DX;
    const int32_t SX = P1.X < P2.X ? 1 : -1, SY = P1.Y < P2.Y ? 1 : -1;
    int32_t M = 0, E = 0;
    for (int32_t K = 0; K < Major; ++K) {
        const int32_t X = P1.X + (XMajor ? K : M) * SX, Y = P1.Y + (XMajor ? M : K) * SY;
        SetCell(X, Y, State);
        if (Draw) DrawCell(X, Y, State, true);
        E += Minor;
        if (E >= Major) {
            ++M;
            E %= Major;
        }
    }
}

void TBoard::OutlineRect(const TRect& R) {
    TCanvas* Canvas = MainForm().BoardCanvas();
    if (!Canvas) return;
    const int32_t C = CellSize;
    const int32_t X1 = C * (R.Left - ViewLeft), Y1 = C * (R.Top - ViewTop);
    const int32_t X2 = C * (R.Right - ViewLeft + 1), Y2 = C * (R.Bottom - ViewTop + 1);
    Canvas->MoveTo(X1, Y1);
    Canvas->LineTo(X1, Y2);
    Canvas->LineTo(X2, Y2);
    Canvas->LineTo(X2, Y1);
    Canvas->LineTo(X1, Y1);
}

void TBoard::ShowSelectionFrame(const TRect& R, bool Show) {
    // The frame is XOR-drawn, so drawing the last one again takes it off the screen.
    TCanvas* Canvas = MainForm().BoardCanvas();
    if (Canvas) {
        Canvas->SetPenMode(TPenMode::Xor);
        Canvas->SetPenWidth(FramePenWidth);
    }
    if (FrameDrawn) {
        if (Canvas) Canvas->SetPenColor(LastFrameColor);
        OutlineRect(LastFrameRect);
        FrameDrawn = false;
    }
    if (Show) {
        if (Canvas) Canvas->SetPenColor(FrameColor);
        const TRect N{std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
                      std::max(R.Top, R.Bottom)};
        OutlineRect(N);
        LastFrameRect = N;
        FrameDrawn = true;
        LastFrameColor = FrameColor;
    }
    if (Canvas) {
        Canvas->SetPenWidth(1);
        Canvas->SetPenMode(TPenMode::Copy);
    }
}
