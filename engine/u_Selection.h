// The selection: the marked rectangle and the floating cells lifted from the lattice.
#pragma once

#include "u_Types.h"

#include <cstdint>
#include <vector>

class TSelection {
  public:
    TRect Rect; // board cells, all sides inclusive
    bool Active = false;
    int32_t CellCount = 0;

    TSelection(); // empty and inactive; forgets any floating cells and their drawing

    void SetRect(const TRect& R);
    void SetActive(bool Value);
    void Lift();
    void Drop();
    void DropAt(TPoint P);
    void ShowCells(bool Show);
    void ShowCellsOver(const TCellRec* Painted, int32_t Count); // again, over cells painted on them
    void ShowFrame();
    void HideFrame();
    void MoveBy(int32_t DX, int32_t DY);
    void MoveTo(TPoint P, bool Redraw);
    void AddCell(int16_t X, int16_t Y, TCellState State); // board coordinates
    bool IsPointIn(TPoint P) const;
    bool IsCellIn(TPoint Offset) const;
    TCellState GetCellVal(TPoint Offset) const;
    TRect CellsRect() const; // offsets spanned by the floating cells
    void ClearCells();
    // R becomes the marked rectangle with Cells floating in it, as an undo snapshot kept them.
    void SetFloating(const TRect& R, const std::vector<TCellRec>& Cells);
    void Fill();
    void RandomFill(int32_t Percent);
    void AddBorder();
    void MirrorH();
    void MirrorV();
    TPoint RotatePoint(TPoint Centre, int32_t X, int32_t Y, uint8_t Direction) const;
    void Rotate(uint8_t Direction); // 0: +90 degrees, 2: -90 degrees
    void Invert();

  private:
    bool AppendCell(int16_t X, int16_t Y, TCellState State);
    void EmptyCells();
    void ReindexCells();
    void Mirror(bool Horizontal);
};

// The floating cells in their order, entries 0 to CellCount - 1; offsets from the
// rectangle's top-left corner. Read it freely; change it only through TSelection.
extern std::vector<TCellRec> FloatingCells;

// What the XOR drawing of the floating cells left on the board view.
extern bool XorCellsShown;
extern TColor XorCellsColor;
extern TPoint XorCellsOrigin; // board cell of the top-left the cells were drawn from

extern TSelection* Selection;
