#include "u_Board.h"

bool FrameDrawn = false;
TRect LastFrameRect;
TColor LastFrameColor = 0;

// Nothing is drawn yet.
void TBoard::Redraw(TRedrawFlags) {}
void TBoard::DrawCell(int32_t, int32_t, TCellState, bool) {}
void TBoard::DrawLine(TPoint, TPoint, TCellState, bool, bool) {}
void TBoard::OutlineRect(const TRect&) {}
void TBoard::ShowSelectionFrame(const TRect&, bool) {}
