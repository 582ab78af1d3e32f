#include "u_Selection.h"

#include "u_MainServices.h"

TSelection* Selection = nullptr;

void TSelection::SetActive(bool Value) {
    Active = Value;
    MainForm().UpdateSelectionCommands();
}

// No floating cells are kept yet.
void TSelection::ClearCells() {}

void TSelection::ShowCells(bool) {}

void TSelection::ShowFrame() {}

void TSelection::HideFrame() {}
