#include "u_Undo.h"

TUndo* Undo = nullptr;

TUndo::TUndo() = default;

TUndo::~TUndo() = default;

// The history is not kept yet: nothing is stored.
bool TUndo::Snapshot(TUndoEvent) { return false; }

void TUndo::Clear() {}
