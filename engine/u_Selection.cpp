#include "u_Selection.h"

#include "u_MainServices.h"

std::vector<TCellRec> FloatingCells;
TSelection* Selection = nullptr;

// Only the rectangle and the activity are kept yet; there are no floating cells.
void TSelection::SetRect(const TRect& R) {
    Rect = R;
    SetActive(true);
}
void TSelection::SetActive(bool Value) {
    Active = Value;
    MainForm().UpdateSelectionCommands();
}
void TSelection::Lift() {}
void TSelection::Drop() {}
void TSelection::DropAt(TPoint) {}
void TSelection::ShowCells(bool) {}
void TSelection::ShowFrame() {}
void TSelection::HideFrame() {}
void TSelection::MoveBy(int32_t, int32_t) {}
void TSelection::MoveTo(TPoint, bool) {}
void TSelection::AddCell(int16_t, int16_t, TCellState) {}
bool TSelection::IsPointIn(TPoint) const { return false; }
bool TSelection::IsCellIn(TPoint) const { return false; }
TCellState TSelection::GetCellVal(TPoint) const { return 0; }
TRect TSelection::CellsRect() const { return {}; }
void TSelection::ClearCells() {}
void TSelection::Fill() {}
void TSelection::RandomFill(int32_t) {}
void TSelection::AddBorder() {}
void TSelection::MirrorH() {}
void TSelection::MirrorV() {}
TPoint TSelection::RotatePoint(TPoint, int32_t, int32_t, uint8_t) const { return {}; }
void TSelection::Rotate(uint8_t) {}
void TSelection::Invert() {}
