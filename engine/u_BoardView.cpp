#include "u_Board.h"

#include "u_MainServices.h"

// Only what clearing and construction need so far.
void TBoard::PixelToCell(int32_t, int32_t, int32_t&, int32_t&) const {}
void TBoard::CellToPixel(int32_t, int32_t, int32_t&, int32_t&) const {}
void TBoard::SetViewOrigin(TPoint) {}
void TBoard::CenterViewOn(int32_t X, int32_t Y, bool) {
    ViewLeft = X - ViewCols / 2;
    ViewTop = Y - ViewRows / 2;
}
void TBoard::CenterPattern(bool) {}
void TBoard::MovePattern(int32_t, int32_t, bool) {}
void TBoard::MoveToOrigin() {}
void TBoard::SetCellShape(TCellShape Shape, bool) { CellShape = Shape; }
void TBoard::NextCellShape() {}
void TBoard::SetCellSize(int32_t Size) {
    CellSize = Size;
    MainForm().CellSizeChanged(Size);
}
void TBoard::ZoomIn(bool) {}
void TBoard::ZoomOut(bool) {}
void TBoard::ZoomAtCell(int32_t, int32_t, bool, bool) {}
void TBoard::FitPattern(bool) {}
void TBoard::AutoFit() {}
void TBoard::Pan(uint16_t, int32_t) {}
void TBoard::SetMaxBestFitCellSize(int32_t Size) { MaxBestFitCellSize = Size; }
