#include "u_Undo.h"

#include "MessageBox.h"
#include "MessageLoop.h"
#include "u_Board.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_MainServices.h"
#include "u_Selection.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

TUndo* Undo = nullptr;

namespace {
// The cells of a snapshot: for every block that holds live cells, in the order of the scan,
// its column, its row, a flag byte, and a mask of its 100 cells in 13 bytes (bit I * 10 + J,
// counted from the low bit of the first byte, for the cell at x offset I and y offset J). When
// the flag is set, the states of the block's live cells follow in mask order, two to a byte,
// low half first; a block whose cells are all in state 1 keeps no states. States run 0..8 and
// fit in half a byte. A half-filled block takes 16 bytes, or 41 with mixed states.
constexpr size_t HeaderBytes = 3;
constexpr size_t MaskBytes = 13;
constexpr uint8_t HasStates = 1;
constexpr int32_t BlockCells = 100;

TCellState BlockCell(const TBlob& Blob, int32_t K) {
    return Blob.Cells[K / 10][K % 10];
}

// The mask of the block's live cells in the layout above; true when they are all in state 1.
// The 100 cells lie in the block in mask order, and are compared sixteen at a time.
bool MaskBlock(const TBlob& Blob, uint8_t* Mask) {
    alignas(16) uint8_t Bytes[112] = {};
    std::memcpy(Bytes, &Blob.Cells[0][0], BlockCells);
    const __m128i Zero = _mm_setzero_si128(), One = _mm_set1_epi8(1);
    __m128i AboveOne = Zero;
    uint8_t Bits[14];
    for (int32_t Chunk = 0; Chunk < 7; ++Chunk) {
        const __m128i V = _mm_load_si128(reinterpret_cast<const __m128i*>(Bytes + 16 * Chunk));
        const unsigned Live = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(V, Zero)));
        Bits[2 * Chunk] = static_cast<uint8_t>(Live);
        Bits[2 * Chunk + 1] = static_cast<uint8_t>(Live >> 8);
        AboveOne = _mm_or_si128(AboveOne, _mm_cmpgt_epi8(V, One));
    }
    std::memcpy(Mask, Bits, MaskBytes);
    return _mm_movemask_epi8(AboveOne) == 0;
}

void AppendBlock(TUndoCells& Cells, const TBlob& Blob, int32_t BI, int32_t BJ) {
    const size_t Start = Cells.size();
    Cells.resize(Start + HeaderBytes + MaskBytes, 0);
    Cells[Start] = static_cast<uint8_t>(BI);
    Cells[Start + 1] = static_cast<uint8_t>(BJ);
    if (MaskBlock(Blob, &Cells[Start + HeaderBytes])) return;
    Cells[Start + 2] = HasStates;
    // The states of the live cells in mask order, two to a byte.
    uint64_t Live[2] = {};
    std::memcpy(Live, &Cells[Start + HeaderBytes], MaskBytes);
    uint8_t Packed[BlockCells / 2] = {};
    size_t N = 0;
    for (int32_t Half = 0; Half < 2; ++Half)
        for (uint64_t M = Live[Half]; M != 0; M &= M - 1, ++N) {
            const TCellState State = BlockCell(Blob, 64 * Half + __builtin_ctzll(M));
            Packed[N / 2] |= static_cast<uint8_t>((State & 0x0F) << (4 * (N % 2)));
        }
    Cells.insert(Cells.end(), Packed, Packed + (N + 1) / 2);
}

// Calls Visit(X offset, Y offset, State) for every kept cell, in the order kept. An incomplete
// block at the end is passed over.
template <class TVisit> void ForEachCell(const TUndoCells& Cells, TVisit&& Visit) {
    size_t Pos = 0;
    while (Pos + HeaderBytes + MaskBytes <= Cells.size()) {
        const int32_t BI = Cells[Pos], BJ = Cells[Pos + 1];
        const bool States = Cells[Pos + 2] & HasStates;
        const uint8_t* Mask = &Cells[Pos + HeaderBytes];
        Pos += HeaderBytes + MaskBytes;
        bool LowHalf = true;
        for (int32_t K = 0; K < BlockCells; ++K) {
            if (!((Mask[K / 8] >> (K % 8)) & 1)) continue;
            TCellState State = 1;
            if (States) {
                if (Pos >= Cells.size()) return;
                State = LowHalf ? Cells[Pos] & 0x0F : Cells[Pos++] >> 4;
                LowHalf = !LowHalf;
            }
            Visit(10 * BI + K / 10, 10 * BJ + K % 10, State);
        }
        if (!LowHalf) ++Pos;
    }
}

// The scan's percentage in the status field, and the text put back after it. What runs while
// messages are processed may write the field itself (a status refresh writes "RUNNING" or
// "STOPPED"): its text is the one put back, not the one the scan found.
class TScanProgress {
  public:
    TScanProgress() : Kept(MainForm().GetStatusText()), Shown(Kept) {}
    void Show(std::string Text) {
        Adopt();
        Shown = std::move(Text);
        MainForm().SetStatusText(Shown);
    }
    void PutBack() {
        Adopt();
        MainForm().SetStatusText(Kept);
    }

  private:
    std::string Kept, Shown;

    void Adopt() {
        std::string Now = MainForm().GetStatusText();
        if (Now != Shown) Kept = std::move(Now);
    }
};

// The live cells of the board. Messages are processed before each block column. Should whoever
// processes them run a command all the same, the scan stays safe: the columns stay those fixed
// at the start, the rows are read afresh for each column, and blocks are reached through the
// fixed block grid.
TUndoCells ScanCells(TScanProgress& Progress) {
    // The window goes on drawing itself, but commands wait until the scan is over, so that the
    // entry holds one board, not parts of two.
    const TCommandHold Hold;
    TUndoCells Cells;
    const int32_t First = std::max(BlockBox.Left, 0);
    const int32_t Columns = std::min(BlockBox.Right, TBoard::BlockLimit - 1) - First + 1;
    for (int32_t C = 0; C < Columns; ++C) {
        Progress.Show(std::to_string(C * 100 / Columns) + "%");
        ProcessMessages();
        const int32_t Top = std::max(BlockBox.Top, 0);
        const int32_t Bottom = std::min(BlockBox.Bottom, TBoard::BlockLimit - 1);
        for (int32_t BJ = Top; BJ <= Bottom; ++BJ) {
            const TBlob& Blob = Board->Block(First + C, BJ);
            if (Blob.Count != 0) AppendBlock(Cells, Blob, First + C, BJ);
        }
    }
    Cells.shrink_to_fit();
    return Cells;
}

// What an entry holds in memory, roughly: its cells and texts and the record itself.
int64_t EntryBytes(const TUndoEntry& Entry) {
    size_t Texts = Entry.FileName.capacity() + Entry.Rule.capacity();
    for (const std::string& Line : Entry.Description)
        Texts += sizeof(std::string) + Line.capacity();
    return static_cast<int64_t>(sizeof(TUndoEntry) + Entry.Cells.capacity() + Texts +
                                Entry.Floating.capacity() * sizeof(TCellRec));
}

// A quarter of the machine's memory: the history is the program's only large consumer, and the
// system must not run out before the history gives way.
int64_t DefaultMaxUndoBytes() {
    int64_t Memory = int64_t{4} << 30; // when the system does not say
#if __has_include(<unistd.h>)
    const long Pages = sysconf(_SC_PHYS_PAGES), PageSize = sysconf(_SC_PAGE_SIZE);
    if (Pages > 0 && PageSize > 0) Memory = int64_t{Pages} * PageSize;
#endif
    return Memory / 4;
}

// Events whose snapshots are taken even when the last snapshot stored was of the same event.
bool StoredAgainRightAfterItself(TUndoEvent Event) {
    switch (Event) {
    case ueRUN:
    case ueRUNN:
    case ueTIME:
    case ueCYCL:
    case ueRAND:
    case ueRULE:
    case ueOPEN:
    case ueNEW:
    case ueMANU:
        return true;
    default:
        return false;
    }
}
} // namespace

TUndo::TUndo() : MaxUndoBytes(DefaultMaxUndoBytes()) {}

TUndo::~TUndo() = default;

void TUndo::SetEventEnabled(TUndoEvent Event, bool On) {
    if (Event >= 0 && Event < UndoEventCount) EventEnabled[Event] = On;
}

bool TUndo::GetEventEnabled(TUndoEvent Event) const {
    return Event >= 0 && Event < UndoEventCount && EventEnabled[Event];
}

bool TUndo::CanUndo() const {
    return (Count() > 1 && Current > 0) || (Count() == 1 && Current >= 0);
}

bool TUndo::CanRedo() const {
    return Count() > 0 && Current < Count() - 1;
}

bool TUndo::Snapshot(TUndoEvent Event) {
    if (!Board) return false;
    // Every request ends a run of Undos, stored or not: an action came between, and the next
    // Undo is the first again.
    LastWasUndo = Event == ueUNDO;
    // An empty lattice is stored only as the present pattern of an Undo: the first Undo after an
    // action that left no live cell goes back to the snapshot taken just before that action,
    // and Redo comes back to the empty board, with the cells that floated over it.
    if (!Enabled || (Board->Population <= 0 && !(Event == ueUNDO && Count() > 0))) return false;
    if (Count() > 0 &&
        !(GetEventEnabled(Event) && (Event != LastEvent || StoredAgainRightAfterItself(Event))))
        return false;
    try {
        LastEvent = Event;
        // The entry is built aside and appended last: commands that run during the scan may
        // store snapshots of their own or empty the history.
        TUndoEntry Entry;
        Entry.Event = Event;
        TScanProgress Progress;
        Entry.Cells = ScanCells(Progress);
        Progress.PutBack();
        // A limit lowered below the count takes the history down to it at once.
        while (MaxUndoSteps > 0 && Count() >= MaxUndoSteps)
            DeleteOldest();
        Entry.FileName = MainForm().FileName();
        Entry.Generation = CycleNumber;
        Entry.Population = Board->Population;
        Entry.Size = Board->GetSize();
        Entry.Game = Life->GameType;
        Entry.Rule = Board->GetRuleString();
        Entry.Description = DescriptionLines;
        if (Event == ueUNDO && Selection && Selection->CellCount > 0) {
            Entry.FloatingRect = Selection->Rect;
            Entry.Floating = FloatingCells;
        }
        // The oldest entries give way to keep the history within its memory, as at the step limit.
        const int64_t Needed = EntryBytes(Entry);
        while (Count() > 0 && Bytes + Needed > MaxUndoBytes)
            DeleteOldest();
        Bytes += Needed;
        Items.push_back(std::move(Entry));
        Current = Count() - 1;
        MainForm().UpdateUndoCommands();
        return true;
    } catch (const std::bad_alloc&) {
        ShowMessageBox("Memory low - restart the program!", "Undo allocation error", TMsgIcon::Error,
                       TMsgButtons::Ok);
        MainForm().SetIsRunning(false);
        Clear();
        MainForm().UpdateSttBar(true);
        return false;
    }
}

void TUndo::Undo() {
    if (Current >= Count()) Current = Count() - 1;
    if (Current > 0)
        Restore(Current - 1, true, false);
    else
        Restore(0, true, true);
}

void TUndo::Redo() {
    LastEvent = ueNone;
    if (Current >= 0 && Current < Count() - 1) Restore(Current + 1, false, true);
}

void TUndo::UndoAll() {
    if (Count() > 0) Restore(0, true, true);
}

void TUndo::Restore(int32_t Index, bool SnapshotFirst, bool NoShift) {
    const bool Known = Index >= 0 && Index < Count();
    const bool TakeSnapshot = SnapshotFirst && !LastWasUndo;
    // Stepping back, the entry wanted is the one after Index, the one taken just before the
    // action that Undo takes back, whether the snapshot of the present gets stored or not.
    const int32_t Wanted = TakeSnapshot && !NoShift ? std::min(Index + 1, Count() - 1) : Index;
    // The entry wanted, copied now: the snapshot below may push it out to make room.
    // Entries are found again afterwards by their running numbers.
    TUndoEntry Kept;
    if (Known && TakeSnapshot) Kept = Items[Wanted];
    const int64_t Serial = FirstSerial + Wanted;
    const int64_t ClearingsBefore = Clearings;
    if (TakeSnapshot) Snapshot(ueUNDO);
    LastEvent = ueNone;
    if (Known && Count() > 0) {
        int64_t Place = Serial - FirstSerial;
        if (Place < 0 && Clearings == ClearingsBefore) {
            // The snapshot made room by pushing the wanted entry out: it comes back in place of
            // the oldest one left, so that the history keeps its order and its limits.
            Bytes += EntryBytes(Kept) - EntryBytes(Items.front());
            Items.front() = std::move(Kept);
            Place = 0;
        }
        // Otherwise an entry gone is one of a history emptied meanwhile: it comes from its copy.
        RestoreEntry(Place >= 0 ? Items[Place] : Kept);
        Current = static_cast<int32_t>(std::max<int64_t>(Place, 0));
        Board->Redraw(rfCells | rfBounds);
    }
    MainForm().UpdateUndoCommands();
}

void TUndo::RestoreEntry(const TUndoEntry& Entry) {
    Board->SetSize(Entry.Size);
    CycleNumber = Entry.Generation;
    MainForm().SetFileName(Entry.FileName, false);
    Board->ClearCells();
    // The lattice is empty now, so compiling the rule takes no snapshot of its own. Its request
    // is part of the restore, not an action, and leaves a run of Undos going.
    const bool WasUndo = LastWasUndo;
    Life->SetGameType(Entry.Game);
    Board->SetRuleString(Entry.Rule);
    LastWasUndo = WasUndo;
    const int32_t MinCoord = Board->MinCoord;
    ForEachCell(Entry.Cells, [MinCoord](int32_t DX, int32_t DY, TCellState State) {
        Board->SetCell(MinCoord + DX, MinCoord + DY, State);
    });
    DescriptionLines = Entry.Description;
    MainForm().ShowDescriptionHint();
    if (!Entry.Floating.empty() && Selection) Selection->SetFloating(Entry.FloatingRect, Entry.Floating);
}

void TUndo::Clear() {
    LastEvent = ueNone;
    ++Clearings;
    FirstSerial += Count();
    while (!Items.empty())
        Items.pop_back();
    Bytes = 0;
    Current = -1;
    MainForm().UpdateUndoCommands();
}

void TUndo::DeleteOldest() {
    if (Items.empty()) return;
    Bytes -= EntryBytes(Items.front());
    Items.erase(Items.begin());
    ++FirstSerial;
    if (Items.empty())
        Current = -1;
    else if (Current >= Count())
        Current = Count() - 1;
    MainForm().UpdateUndoCommands();
}

const char* UndoEventCode(TUndoEvent Event) {
    static const char* const Codes[UndoEventCount] = {"RUN",  "RUN1", "RUNN", "TIME", "CYCL", "EDIT", "SELE",
                                                      "MOVE", "RAND", "UNDO", "RULE", "OPEN", "NEW",  "MANU"};
    return Event >= 0 && Event < UndoEventCount ? Codes[Event] : "";
}
