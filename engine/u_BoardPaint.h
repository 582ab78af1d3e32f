// What the generation step asks of the drawing: a whole change list painted at once, under the
// selection's XOR drawing.
#pragma once

#include "u_Board.h"

// Paints the Count cells of Cells in the canvas's current colours, exactly as calling
// B.DrawCell(x, y, State, false) for each of them in order would.
void DrawCells(TBoard& B, const TCellRec* Cells, int32_t Count, TCellState State);

// Cells painted in copy mode wipe out the selection's XOR drawing under them. While one of
// these lives the frame is off the screen, and the floating cells are XOR-drawn again over the
// painted cells they stand on: the screen then shows what the selection remembers.
class TSelectionOnTop {
  public:
    TSelectionOnTop(TBoard& B, bool Painting);
    ~TSelectionOnTop();
    TSelectionOnTop(const TSelectionOnTop&) = delete;
    TSelectionOnTop& operator=(const TSelectionOnTop&) = delete;
    void Covered(const TCellRec* Cells, int32_t Count) const;

  private:
    TBoard& Owner;
    bool Framed;
    TRect Frame;
};
