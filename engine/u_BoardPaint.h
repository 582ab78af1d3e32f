// What the generation step asks of the drawing: a whole change list painted at once.
#pragma once

#include "u_Board.h"

// Paints the Count cells of Cells in the canvas's current colours, exactly as calling
// B.DrawCell(x, y, State, false) for each of them in order would.
void DrawCells(TBoard& B, const TCellRec* Cells, int32_t Count, TCellState State);
