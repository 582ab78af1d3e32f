#include "u_Undo.h"

TUndo* Undo = nullptr;

TUndo::TUndo() = default;

TUndo::~TUndo() = default;

// The history is not kept yet: the operations below store and restore nothing.
void TUndo::SetEventEnabled(TUndoEvent Event, bool On) {
    if (Event >= 0 && Event < UndoEventCount) EventEnabled[Event] = On;
}
bool TUndo::GetEventEnabled(TUndoEvent Event) const {
    return Event >= 0 && Event < UndoEventCount && EventEnabled[Event];
}
bool TUndo::CanUndo() const { return false; }
bool TUndo::CanRedo() const { return false; }
bool TUndo::Snapshot(TUndoEvent) { return false; }
void TUndo::Undo() {}
void TUndo::Redo() {}
void TUndo::UndoAll() {}
void TUndo::Restore(int32_t, bool, bool) {}
void TUndo::Clear() {}
void TUndo::DeleteOldest() {}

const char* UndoEventCode(TUndoEvent Event) {
    static const char* const Codes[UndoEventCount] = {"RUN",  "RUN1", "RUNN", "TIME", "CYCL", "EDIT", "SELE",
                                                      "MOVE", "RAND", "UNDO", "RULE", "OPEN", "NEW",  "MANU"};
    return Event >= 0 && Event < UndoEventCount ? Codes[Event] : "";
}
