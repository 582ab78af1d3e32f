// The drawing of the board view straight onto the paint box's canvas.
#include "u_Board.h"

#include "Canvas.h"
#include "u_BoardPaint.h"
#include "u_BoardStepPlanes.h"
#include "u_MainServices.h"
#include "u_Selection.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <emmintrin.h>
#include <optional>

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

using TLane = TStepPlanes::TLane;

// The cells in state Plane at one pixel a cell, straight from the step's bit planes, ten rows
// of pixels at a time. No two cells share a pixel at this size, so the pixels are those that
// DrawCell gives each cell of the blocks of BlockBox. With a Background, every other pixel of
// the view takes it in the same pass. Returns whether any such cell is in view.
bool PaintPlanePixels(const TBoard& B, TStepPlanes& P, TCanvas& Canvas, int32_t Plane, TColor Color,
                      std::optional<TColor> Background) {
    // Column and row of pixel 0, counted from the board's top left corner.
    const int32_t DX0 = B.ViewLeft - B.MinCoord, DY0 = B.ViewTop - B.MinCoord;
    const int32_t Cols = std::min(B.ViewCols, B.MaxCoord - B.ViewLeft + 1);
    const int32_t Rows = std::min(B.ViewRows, B.MaxCoord - B.ViewTop + 1);
    if (Cols <= 0 || Rows <= 0) return false;
    const int32_t BI0 = std::max({BlockBox.Left, 0, std::max(DX0, 0) / 10});
    const int32_t BI1 = std::min({BlockBox.Right, B.LastBlock, (DX0 + Cols - 1) / 10});
    // The block rows of cells, and those of the rows of pixels to paint.
    const int32_t CellsBJ0 = std::max(BlockBox.Top, 0), CellsBJ1 = std::min(BlockBox.Bottom, B.LastBlock);
    const int32_t BJ0 = std::max(Background ? 0 : CellsBJ0, std::max(DY0, 0) / 10);
    const int32_t BJ1 = std::min(Background ? B.LastBlock : CellsBJ1, (DY0 + Rows - 1) / 10);
    constexpr int32_t Words = TStepPlanes::LaneCount / 64 + 2;
    const int32_t UsedWords = (Cols + 63) / 64;
    const uint64_t LastWordMask = Cols % 64 ? (uint64_t{1} << (Cols % 64)) - 1 : ~uint64_t{0};
    bool Any = false;
    for (int32_t BJ = BJ0; BJ <= BJ1; ++BJ) {
        uint64_t Bits[10][Words] = {};
        for (int32_t BI = BI0; BJ >= CellsBJ0 && BJ <= CellsBJ1 && BI <= BI1; ++BI) {
            // Lane I holds column I of the block, bit J its row J: row J of the block is bit J
            // of each lane, moved to the sign and gathered a byte a lane.
            const TLane* Lanes = P.Strip(Plane, BI) + 10 * BJ;
            const __m128i Lo = LoadLanes(Lanes), Hi = LoadLanes(Lanes + 8);
            const int32_t At = 10 * BI - DX0;
            for (int32_t J = 0; J < 10; ++J) {
                const __m128i Shift = _mm_cvtsi32_si128(15 - J);
                uint64_t Row = static_cast<uint32_t>(_mm_movemask_epi8(
                                   _mm_packs_epi16(_mm_sll_epi16(Lo, Shift), _mm_sll_epi16(Hi, Shift)))) &
                               0x3FF;
                if (Row == 0) continue;
                int32_t Pos = At;
                if (Pos < 0) {
                    Row >>= -Pos;
                    Pos = 0;
                }
                Bits[J][Pos / 64] |= Row << (Pos % 64);
                if (Pos % 64 > 54) Bits[J][Pos / 64 + 1] |= Row >> (64 - Pos % 64);
            }
        }
        for (int32_t J = 0; J < 10; ++J) {
            const int32_t PY = 10 * BJ + J - DY0;
            if (PY < 0 || PY >= Rows) continue;
            // The columns past the view are not drawn.
            Bits[J][UsedWords - 1] &= LastWordMask;
            for (int32_t K = 0; K < UsedWords && !Any; ++K)
                Any = Bits[J][K] != 0;
            Canvas.SetRowPixels(0, PY, Bits[J], Cols, Color, Background);
        }
    }
    return Any;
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
    TCellState FirstState = 0;
    for (TCellState S = 8; S >= 1; --S)
        if (StateCounts[S] > 0) FirstState = S;
    // At one pixel a cell in copy mode, the pixels of the view take their background in the same
    // pass as the cells of the first state, each written once; the paint box's rest takes it here.
    // No grid line is drawn at this size, and the edge lines lie outside the view.
    const bool RowsWithBackground = Canvas && (Flags & rfCells) && CellSize == 1 && FirstState != 0 &&
                                    ViewCols > 0 && ViewRows > 0 && Canvas->PenMode() == TPenMode::Copy;
    if (Canvas) {
        const int32_t C = CellSize, W = MainForm().BoardWidth(), H = MainForm().BoardHeight();
        SetColors(*Canvas, BackColor);
        if (RowsWithBackground) {
            Canvas->Rectangle(ViewCols, 0, W, ViewRows);
            Canvas->Rectangle(0, ViewRows, W, H);
        } else {
            Canvas->Rectangle(0, 0, W, H);
        }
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

    if ((Flags & rfCells) && Canvas)
        for (TCellState S = 1; S <= 8; ++S) {
            if (StateCounts[S] <= 0) continue;
            SetColors(*Canvas, CellColors[S]);
            const TColor Color = StateColor(*this, S);
            if (CellSize == 1) {
                const auto Background =
                    RowsWithBackground && S == FirstState ? std::optional<TColor>(BackColor) : std::nullopt;
                // What the cell by cell pass leaves set: the colour of the last cell in view.
                if (PaintPlanePixels(*this, *Planes, *Canvas, S, Color, Background))
                    SetColors(*Canvas, Color);
                continue;
            }
            for (int32_t BI = BlockBox.Left; BI <= BlockBox.Right; ++BI)
                for (int32_t BJ = BlockBox.Top; BJ <= BlockBox.Bottom; ++BJ) {
                    const TBlob& Blob = Block(BI, BJ);
                    if (Blob.Count == 0) continue;
                    for (int32_t I = 0; I < 10; ++I)
                        for (int32_t J = 0; J < 10; ++J)
                            if (Blob.Cells[I][J] == S)
                                PaintCell(*this, *Canvas, MinCoord + 10 * BI + I, MinCoord + 10 * BJ + J, S,
                                          true);
                }
        }
    // The box takes in the cells out of view too, and is rebuilt without a paint box as well.
    if ((Flags & rfCells) && (Flags & rfBounds)) CellBox = PatternRect();

    if (Selection) {
        Selection->ShowFrame();
        Selection->ShowCells(true);
    }
    MainForm().UpdateSttBar(true);
}

void TBoard::DrawCell(int32_t X, int32_t Y, TCellState State, bool SetColour) {
    if (TCanvas* Canvas = MainForm().BoardCanvas()) PaintCell(*this, *Canvas, X, Y, State, SetColour);
}

void DrawCells(TBoard& B, const TCellRec* Cells, int32_t Count, TCellState State) {
    TCanvas* Canvas = MainForm().BoardCanvas();
    if (!Canvas) return;
    if (B.CellSize != 1) {
        for (int32_t K = 0; K < Count; ++K)
            PaintCell(B, *Canvas, Cells[K].x, Cells[K].y, State, false);
        return;
    }
    // A pixel a cell in the pen's colour, without the cost of a call of the canvas each; the
    // batch's clip box is the view of DrawCell.
    const int32_t Cols = std::min(B.ViewCols, B.MaxCoord - B.ViewLeft + 1);
    const int32_t Rows = std::min(B.ViewRows, B.MaxCoord - B.ViewTop + 1);
    TPixelBatch Pixels(*Canvas, Canvas->PenColor(), B.ViewLeft, B.ViewTop, Cols, Rows);
    for (int32_t K = 0; K < Count; ++K)
        Pixels.Put(Cells[K].x, Cells[K].y);
}

TSelectionOnTop::TSelectionOnTop(TBoard& B, bool Painting)
    : Owner(B), Framed(Painting && FrameDrawn), Frame(LastFrameRect) {
    if (Framed) Owner.ShowSelectionFrame(Frame, false);
}

TSelectionOnTop::~TSelectionOnTop() {
    if (Framed) Owner.ShowSelectionFrame(Frame, true);
}

void TSelectionOnTop::Covered(const TCellRec* Cells, int32_t Count) const {
    if (Selection) Selection->ShowCellsOver(Cells, Count);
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
