/*
 * Builds the engine objects one at a time, setting each global before the next object is
 * constructed.
 */
#include "u_EngineObjects.h"

#include "u_Board.h"
#include "u_Life.h"
#include "u_Selection.h"
#include "u_Undo.h"

TEngineObjects::TEngineObjects(const std::function<void()>& AfterLife) {
    OwnLife = std::make_unique<TLife>();
    Life = OwnLife.get();
    if (AfterLife) AfterLife();
    OwnUndo = std::make_unique<TUndo>();
    Undo = OwnUndo.get();
    OwnBoard = std::make_unique<TBoard>();
    Board = OwnBoard.get();
    OwnSelection = std::make_unique<TSelection>();
    Selection = OwnSelection.get();
    Board->Initialize();
}

TEngineObjects::~TEngineObjects() {
    // The owned objects are destroyed after this body, in reverse order of declaration, so their
    // destructors already find these globals null.
    Selection = nullptr;
    Board = nullptr;
    Undo = nullptr;
    Life = nullptr;
}
