// The undo history of whole-pattern snapshots.
#pragma once

#include "u_Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
constexpr int32_t UndoEventCount = 14;

// The live cells of a snapshot, block by block in the lattice's scan order; the form is
// described in u_Undo.cpp.
using TUndoCells = std::vector<uint8_t>;

// One snapshot of the whole pattern.
struct TUndoEntry {
    TUndoEvent Event = ueNone;
    std::string FileName;
    int64_t Generation = 0; // CycleNumber
    int32_t Population = 0;
    int32_t Size = 0;
    TUndoCells Cells;
    TGameType Game = gtLife;
    std::string Rule;
    std::vector<std::string> Description; // DescriptionLines, which saving writes with the cells
    // The floating cells with their rectangle, kept by the snapshot that Undo takes of the present
    // only: Redo goes back to that picture, and the cells float again. Other snapshots are taken
    // before an action and hold the lattice alone.
    TRect FloatingRect;
    std::vector<TCellRec> Floating;
};

class TUndo {
  public:
    int32_t MaxUndoSteps = 200;
    int64_t MaxUndoBytes; // the memory the history may hold; the oldest entries give way
    bool Enabled = true;
    bool ResetOnNew = false;
    TUndoEvent LastEvent = ueNone;
    bool LastWasUndo = false;
    std::array<bool, UndoEventCount> EventEnabled{};
    int32_t SnapTime = 60;
    int32_t SnapCycles = 500;
    int32_t Current = -1;
    std::vector<TUndoEntry> Items; // oldest first

    TUndo();
    virtual ~TUndo();

    void SetEventEnabled(TUndoEvent Event, bool On);
    bool GetEventEnabled(TUndoEvent Event) const;
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    int64_t HeldBytes() const { return Bytes; }
    bool CanUndo() const;
    bool CanRedo() const;
    bool Snapshot(TUndoEvent Event);
    void Undo();
    void Redo();
    void UndoAll();
    void Restore(int32_t Index, bool SnapshotFirst, bool NoShift);
    void Clear();
    void DeleteOldest();

  private:
    // The running number of Items[0]: every entry keeps its number while it stays in the
    // history, so Restore can find the entry it was asked for after its own snapshot.
    int64_t FirstSerial = 0;
    int64_t Clearings = 0; // how often the history was emptied, to tell it from entries pushed out
    int64_t Bytes = 0;     // what the entries hold, as counted against MaxUndoBytes

    void RestoreEntry(const TUndoEntry& Entry);
};

// The code of an event as the settings store names it ("RUN", "RUN1", ...); empty for none.
const char* UndoEventCode(TUndoEvent Event);

extern TUndo* Undo;
