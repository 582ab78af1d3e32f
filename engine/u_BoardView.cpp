// Which part of the lattice the board paint box shows, and at what scale.
#include "u_Board.h"

#include "u_MainServices.h"

#include <algorithm>

namespace {
constexpr int32_t DefaultCellSize = 7;
constexpr int32_t DefaultBestFitCellSize = 11;

// Best fit: the first size whose pixels per cell the view can give.
struct TFitStep {
    double PixelsPerCell;
    int32_t Size;
};
constexpr TFitStep FitTable[] = {{22, 21}, {18, 17}, {16, 15}, {14, 13}, {12, 11}, {10, 9},
                                 {7, 7},   {5, 5},   {4, 4},   {3, 3},   {2, 2}};

// The place of Size on the ladder, or -1 when it is off it.
int32_t LadderIndex(int32_t Size) {
    const auto* It = std::find(CellSizeLadder.begin(), CellSizeLadder.end(), Size);
    return It == CellSizeLadder.end() ? -1 : static_cast<int32_t>(It - CellSizeLadder.begin());
}

// Whether Count cells, centred as CenterViewOn centres them, all lie in a view of
// Pixels at Size: the view shows whole cells only, one pixel fewer than it has.
bool ShowsAllCells(int32_t Pixels, int32_t Size, int32_t Count) {
    const int32_t Shown = (Pixels - 1) / Size;
    const int32_t Before = (Count - 1) / 2; // the cells ahead of the centre cell
    return Shown / 2 >= Before && Shown - Shown / 2 - 1 >= Count - 1 - Before;
}

// A board smaller than the view shows no more columns or rows than it has.
void LimitCountsToBoard(TBoard& B) {
    B.ViewCols = std::min(B.ViewCols, B.GetSize());
    B.ViewRows = std::min(B.ViewRows, B.GetSize());
}
} // namespace

void TBoard::PixelToCell(int32_t PX, int32_t PY, int32_t& X, int32_t& Y) const {
    X = PX / CellSize + ViewLeft;
    Y = PY / CellSize + ViewTop;
}

void TBoard::CellToPixel(int32_t X, int32_t Y, int32_t& PX, int32_t& PY) const {
    PX = (X - ViewLeft) * CellSize;
    PY = (Y - ViewTop) * CellSize;
}

void TBoard::SetViewOrigin(TPoint P) {
    ViewLeft = std::max(P.X, MinCoord);
    ViewTop = std::max(P.Y, MinCoord);
    if (ViewLeft + ViewCols > MaxCoord) ViewCols = MaxCoord - ViewLeft + 1;
    if (ViewTop + ViewRows > MaxCoord) ViewRows = MaxCoord - ViewTop + 1;
}

void TBoard::CenterViewOn(int32_t X, int32_t Y, bool Repaint) {
    const TPoint Old{ViewLeft, ViewTop};
    ViewCols = (MainForm().BoardWidth() - 1) / CellSize;
    ViewRows = (MainForm().BoardHeight() - 1) / CellSize;
    ViewLeft = std::max(X - ViewCols / 2, MinCoord);
    ViewTop = std::max(Y - ViewRows / 2, MinCoord);
    LimitCountsToBoard(*this);
    if (Repaint && Old != TPoint{ViewLeft, ViewTop}) Redraw(rfAll);
}

void TBoard::CenterPattern(bool Repaint) {
    const TRect R = PatternRect();
    CenterViewOn((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2, Repaint);
}

// Moving the cells themselves is not offered: the commands that would call this stay disabled.
void TBoard::MovePattern(int32_t, int32_t, bool) {}

void TBoard::MoveToOrigin() {
    const TRect R = PatternRect();
    CenterViewOn(0, 0, false);
    MovePattern(-((R.Left + R.Right) / 2), -((R.Top + R.Bottom) / 2), true);
}

void TBoard::SetCellShape(TCellShape Shape, bool Repaint) {
    if (Shape == CellShape) return;
    CellShape = Shape;
    MainForm().CellShapeChanged(Shape);
    if (Repaint) Redraw(rfView | rfCells);
}

void TBoard::NextCellShape() {
    if (CellShape >= 1 && CellShape <= 4) SetCellShape(CellShape == 4 ? 1 : CellShape + 1, true);
}

void TBoard::SetCellSize(int32_t Size) {
    if (Size == CellSize || Size <= 0) return;
    CellSize = Size;
    // The centre of the view as it stood keeps its place at the new size.
    const int32_t X = ViewLeft + ViewCols / 2, Y = ViewTop + ViewRows / 2;
    MainForm().CellSizeChanged(Size);
    CenterViewOn(X, Y, false);
}

void TBoard::ZoomIn(bool Repaint) {
    const int32_t I = LadderIndex(CellSize);
    if (I < 0 || I + 1 >= static_cast<int32_t>(CellSizeLadder.size())) return;
    SetCellSize(CellSizeLadder[I + 1]);
    if (Repaint) Redraw(rfAll);
}

void TBoard::ZoomOut(bool Repaint) {
    const int32_t I = LadderIndex(CellSize);
    if (I <= 0) return;
    SetCellSize(CellSizeLadder[I - 1]);
    if (Repaint) Redraw(rfAll);
}

void TBoard::ZoomAtCell(int32_t X, int32_t Y, bool Inward, bool Repaint) {
    int32_t PX, PY;
    CellToPixel(X, Y, PX, PY);
    if (Inward)
        ZoomIn(false);
    else
        ZoomOut(false);
    int32_t NewX, NewY;
    PixelToCell(PX, PY, NewX, NewY);
    ViewLeft += X - NewX;
    ViewTop += Y - NewY;
    if (Repaint) Redraw(rfAll);
}

void TBoard::FitPattern(bool Repaint) {
    const TRect R = PatternRect();
    if (R.Left > R.Right) {
        SetCellSize(DefaultCellSize);
        CenterViewOn(0, 0, false);
    } else {
        const int32_t Width = MainForm().BoardWidth(), Height = MainForm().BoardHeight();
        const int32_t Cols = R.Right - R.Left + 1, Rows = R.Bottom - R.Top + 1;
        const double Ratio = std::min(static_cast<double>(Width) / Cols, static_cast<double>(Height) / Rows);
        int32_t Size = 1;
        for (const TFitStep& Step : FitTable)
            if (Ratio >= Step.PixelsPerCell && ShowsAllCells(Width, Step.Size, Cols) &&
                ShowsAllCells(Height, Step.Size, Rows)) {
                Size = Step.Size;
                break;
            }
        SetCellSize(std::min(Size, MaxBestFitCellSize));
        CenterViewOn((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2, false);
    }
    if (Repaint) Redraw(rfAll);
}

void TBoard::AutoFit() {
    RecomputeBounds(true);
    // The first column and row past the painted ones still count as inside.
    const bool Inside = ViewLeft <= CellBox.Left && ViewTop <= CellBox.Top &&
                        CellBox.Right <= ViewLeft + ViewCols && CellBox.Bottom <= ViewTop + ViewRows;
    if (!Inside) FitPattern(true);
}

void TBoard::Pan(uint16_t Key, int32_t Step) {
    int32_t DX = 1, DY = 1;
    if (Step == 2) {
        DX = ViewCols / 2;
        DY = ViewRows / 2;
    } else if (Step == 10) {
        DX = ViewCols / 10;
        DY = ViewRows / 10;
    }
    const TPoint Old{ViewLeft, ViewTop};
    switch (Key) {
    case vkPageUp:
        ViewLeft += DX, ViewTop -= DY;
        break;
    case vkPageDown:
        ViewLeft += DX, ViewTop += DY;
        break;
    case vkEnd:
        ViewLeft -= DX, ViewTop += DY;
        break;
    case vkHome:
        ViewLeft -= DX, ViewTop -= DY;
        break;
    case vkLeft:
        ViewLeft -= DX;
        break;
    case vkUp:
        ViewTop -= DY;
        break;
    case vkRight:
        ViewLeft += DX;
        break;
    case vkDown:
        ViewTop += DY;
        break;
    default:
        break;
    }
    LimitCountsToBoard(*this);
    // Panning stops when only the board's last two columns or rows are left in view.
    for (int32_t* Origin : {&ViewLeft, &ViewTop}) {
        if (*Origin < MinCoord) *Origin = MinCoord;
        if (*Origin >= MaxCoord) *Origin = MaxCoord - 1;
    }
    if (Old != TPoint{ViewLeft, ViewTop}) Redraw(rfAll);
}

void TBoard::SetMaxBestFitCellSize(int32_t Size) {
    MaxBestFitCellSize = LadderIndex(Size) >= 0 ? Size : DefaultBestFitCellSize;
}
