// The undo history of whole-pattern snapshots.
#pragma once

#include <cstdint>

using TUndoEvent = int8_t; // -1 none

constexpr TUndoEvent ueNone = -1;
constexpr TUndoEvent ueRUN = 0;
constexpr TUndoEvent ueRUN1 = 1;
constexpr TUndoEvent ueRUNN = 2;
constexpr TUndoEvent ueTIME = 3;
constexpr TUndoEvent ueCYCL = 4;
constexpr TUndoEvent ueEDIT = 5;
constexpr TUndoEvent ueSELE = 6;
constexpr TUndoEvent ueMOVE = 7;
constexpr TUndoEvent ueRAND = 8;
constexpr TUndoEvent ueUNDO = 9;
constexpr TUndoEvent ueRULE = 10;
constexpr TUndoEvent ueOPEN = 11;
constexpr TUndoEvent ueNEW = 12;
constexpr TUndoEvent ueMANU = 13;

class TUndo {
public:
    TUndo();
    virtual ~TUndo();

    bool Snapshot(TUndoEvent Event);
    void Clear();
};

extern TUndo* Undo;
