// The selection: the marked rectangle and the floating cells lifted from the lattice.
#pragma once

#include "u_Types.h"

class TSelection {
public:
    TRect Rect;
    bool Active = false;

    void SetActive(bool Value);
    void ClearCells();
    void ShowCells(bool Show);
    void ShowFrame();
    void HideFrame();
};

extern TSelection* Selection;
