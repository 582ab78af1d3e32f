#include "u_BoardStepGeneration.h"

#include "u_BoardStepPath.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>

namespace {

using TLane = TStepPlanes::TLane;
using StepKernel::KernelLanes;

// The working strips.
constexpr int32_t NewStrips = 0; // two slots of the nine planes of a strip's next generation
constexpr int32_t ChangedStrips = NewStrips + 2 * TStepPlanes::PlaneCount; // by new state
constexpr int32_t SumStrips = ChangedStrips + TStepPlanes::PlaneCount;     // four pairs
constexpr int32_t SumSlots = 4;
constexpr int32_t EvalStrip = SumStrips + 2 * SumSlots;
constexpr int32_t DecisionStrip = EvalStrip + 1;
constexpr int32_t FirstCountedStrip = DecisionStrip + 1; // the first strip's counted cells, kept
constexpr int32_t ZeroStrip = FirstCountedStrip + 1;
static_assert(ZeroStrip + 1 == TStepPlanes::ScratchCount);

struct TSumPair {
    const TLane* V[2];
};

// The smallest box around the cells born.
struct TBirthBox {
    int32_t Left = INT32_MAX, Top = INT32_MAX, Right = INT32_MIN, Bottom = INT32_MIN;
    void Add(int32_t X, int32_t Y) {
        Left = std::min(Left, X);
        Right = std::max(Right, X);
        Top = std::min(Top, Y);
        Bottom = std::max(Bottom, Y);
    }
};

class TGeneration {
  public:
    TGeneration(TBoard& B, TStepPlanes& P, const TStepRule& R, bool Apply);
    void Run();

  private:
    TBoard& B;
    TStepPlanes& P;
    const TStepRule& R;
    const bool Apply;
    const StepKernel::TFunctions& Kernel = StepPath::Kernel();
    const StepRecord::TFunctions& Record = StepPath::Record();
    const int32_t Rows;
    const int32_t Counted;                    // the plane of the counted cells
    int32_t SL = 0, SR = -1, RT = 0, RB = -1; // strips and block rows evaluated
    int32_t K0 = 0, K1 = 0;                   // their lanes, widened to whole vectors
    bool FirstWritten = false;
    bool TrackBirths = false;
    TBirthBox Births;
    std::array<size_t, 9> Bound{};
    std::array<int64_t, 9> Departed{}; // by old state: cells that changed from it
    std::array<std::array<uint64_t, 3>, TStepPlanes::StripCount> Active{};
    std::array<uint16_t, StepRecord::MostLanes> Lanes;
    size_t LaneCount = 0;
    std::array<uint16_t, StepRecord::MostChanges + StepRecord::Slack> Codes, Cells;
    struct TSumSlot {
        int32_t Strip = INT32_MIN;
        uint32_t Used = 0;
    };
    std::array<TSumSlot, SumSlots> Slots{};
    uint32_t Clock = 0;

    TLane* New(int32_t Slot, int32_t Plane) {
        return P.Scratch(NewStrips + Slot * TStepPlanes::PlaneCount + Plane);
    }
    TLane* Changed(int32_t State) { return P.Scratch(ChangedStrips + State); }
    int32_t LeftOf(int32_t BI) const { return BI > 0 ? BI - 1 : (B.Wrap ? B.LastBlock : -1); }
    int32_t RightOf(int32_t BI) const { return BI < B.LastBlock ? BI + 1 : (B.Wrap ? 0 : -1); }
    const TLane* CountedCells(int32_t BI);
    TSumPair Sums(int32_t BI);
    void Reserve();
    void FindActiveBlocks();
    void FillEval(int32_t BI);
    void ComputeStrip(int32_t BI, int32_t Slot);
    void RecordStrip(int32_t BI);
    void CountDepartures(int32_t S, int32_t BI, int64_t Recorded);
    void WriteBack(int32_t BI, int32_t Slot);
    void Finish();
};

TGeneration::TGeneration(TBoard& B, TStepPlanes& P, const TStepRule& R, bool Apply)
    : B(B), P(P), R(R), Apply(Apply), Rows(B.LastBlock + 1), Counted(R.CountFiring ? 1 : 0) {
    // Only the live region and one block around it can change; with wrap, the whole torus.
    if (B.Wrap) {
        SL = RT = 0;
        SR = RB = B.LastBlock;
    } else {
        SL = std::max(BlockBox.Left - 1, 0);
        SR = std::min(BlockBox.Right + 1, B.LastBlock);
        RT = std::max(BlockBox.Top - 1, 0);
        RB = std::min(BlockBox.Bottom + 1, B.LastBlock);
    }
    K0 = 10 * RT / KernelLanes * KernelLanes;
    K1 = (10 * (RB + 1) + KernelLanes - 1) / KernelLanes * KernelLanes;
    // Boxes that already span the board cannot grow.
    TrackBirths =
        Apply && !(CellBox.Left <= B.MinCoord && CellBox.Top <= B.MinCoord && CellBox.Right >= B.MaxCoord &&
                   CellBox.Bottom >= B.MaxCoord && BlockBox.Left <= 0 && BlockBox.Top <= 0 &&
                   BlockBox.Right >= B.LastBlock && BlockBox.Bottom >= B.LastBlock);
}

void TGeneration::Run() {
    if (SL > SR || RT > RB) return;
    Reserve();
    if (R.EmptyBirth)
        FindActiveBlocks();
    else
        FillEval(-1);
    for (int32_t BI = SL; BI <= SR; ++BI) {
        const int32_t Slot = (BI - SL) & 1;
        ComputeStrip(BI, Slot);
        RecordStrip(BI);
        // A strip's old cells are read until its right neighbour is computed.
        if (Apply && BI > SL) WriteBack(BI - 1, Slot ^ 1);
    }
    if (Apply) {
        WriteBack(SR, (SR - SL) & 1);
        Finish();
    }
}

// Room in every list for all changes the generation can record, so that recording never
// allocates: each change leaves a cell of a state that may become the list's state, and without
// births in empty boxes a birth has a live cell among its eight neighbours.
void TGeneration::Reserve() {
    const size_t Cells = size_t{100} * (SR - SL + 1) * (RB - RT + 1);
    const size_t BirthBound = R.EmptyBirth ? Cells : std::min(Cells, size_t(8 * P.Live()));
    for (int32_t S = 0; S <= 8; ++S) {
        size_t Sum = 0;
        for (int32_t U = 0; U <= 8; ++U)
            if (R.Sources[S] & (1u << U)) Sum += U == 0 ? BirthBound : size_t(P.Counts[U]);
        Bound[S] = std::min(Sum, Cells);
        std::vector<TCellRec>& List = ChangeLists[S];
        if (R.Sources[S] != 0 && List.capacity() < Bound[S] + 100)
            List.reserve(std::max(Bound[S] + 100, List.capacity() + List.capacity() / 2));
    }
}

// Rules that bring cells to life in an empty box do so only in blocks next to live cells.
void TGeneration::FindActiveBlocks() {
    for (int32_t BI = SL; BI <= SR; ++BI)
        for (int32_t BJ = RT; BJ <= RB; ++BJ)
            if (B.BlockIsActive(BI, BJ)) Active[BI][BJ / 64] |= uint64_t{1} << (BJ % 64);
}

// The lanes of the evaluated blocks of strip BI, or of any evaluated strip for BI = -1.
void TGeneration::FillEval(int32_t BI) {
    TLane* Eval = P.Scratch(EvalStrip);
    for (int32_t K = K0; K < K1; ++K) {
        const int32_t BJ = K / 10;
        bool On = BJ >= RT && BJ <= RB;
        if (On && BI >= 0) On = (Active[BI][BJ / 64] >> (BJ % 64)) & 1;
        Eval[K] = On ? TStepPlanes::CellBits : 0;
    }
}

const TLane* TGeneration::CountedCells(int32_t BI) {
    if (BI < 0) return P.Scratch(ZeroStrip);
    if (BI == SL && FirstWritten) return P.Scratch(FirstCountedStrip);
    return P.Strip(Counted, BI);
}

// The vertical sums of strip BI, computed from its cells of the current generation.
TSumPair TGeneration::Sums(int32_t BI) {
    if (BI < 0) return {{P.Scratch(ZeroStrip), P.Scratch(ZeroStrip)}};
    TSumSlot* Slot = &Slots[0];
    for (TSumSlot& S : Slots) {
        if (S.Strip == BI) {
            Slot = &S;
            break;
        }
        if (S.Used < Slot->Used) Slot = &S;
    }
    TLane* V0 = P.Scratch(SumStrips + 2 * static_cast<int32_t>(Slot - Slots.data()));
    TLane* V1 = V0 + TStepPlanes::Stride;
    if (Slot->Strip != BI) {
        const TLane* C = CountedCells(BI);
        Kernel.VerticalSums(C, V0, V1, K0, K1);
        if (B.Wrap) {
            // The top and bottom block rows are neighbours on a torus.
            const StepKernel::TColumnRing Ring{Rows, true};
            for (int32_t First : {0, 10 * (Rows - 1)})
                for (int32_t K = First; K < First + 10; ++K)
                    StepKernel::VerticalSum(C[K], C[Ring.Above(K)], C[Ring.Below(K)], V0[K], V1[K]);
        }
        Slot->Strip = BI;
    }
    Slot->Used = ++Clock;
    return {{V0, V1}};
}

void TGeneration::ComputeStrip(int32_t BI, int32_t Slot) {
    if (R.EmptyBirth) FillEval(BI);
    StepKernel::TStepArgs A;
    A.Eval = P.Scratch(EvalStrip);
    const int32_t Left = LeftOf(BI), Right = RightOf(BI);
    if (R.ByTable) {
        TLane* Decision = P.Scratch(DecisionStrip);
        Kernel.DecideByTable(CountedCells(Left), CountedCells(BI), CountedCells(Right), {Rows, B.Wrap},
                             R.Table.data(), A.Eval, Decision, K0, K1);
        A.Decided = Decision;
    } else {
        const TSumPair L = Sums(Left), C = Sums(BI), Rt = Sums(Right);
        for (int32_t I = 0; I < 2; ++I) {
            A.Left[I] = L.V[I];
            A.Centre[I] = C.V[I];
            A.Right[I] = Rt.V[I];
        }
        A.Me = CountedCells(BI);
        A.Birth = R.Birth;
        A.Survive = R.Survive;
    }
    A.Live = P.Strip(0, BI);
    for (int32_t S = 1; S <= 8; ++S) {
        if (!(R.Planes & (1u << S))) continue;
        StepKernel::TPlaneArgs& Plane = A.Planes[A.PlaneCount++];
        Plane.Born = S == 1;
        for (int32_t U = 1; U <= 8; ++U) {
            if (R.Keep[S] & (1u << U)) Plane.Keep[Plane.KeepCount++] = P.Strip(U, BI);
            if (R.Fail[S] & (1u << U)) Plane.Fail[Plane.FailCount++] = P.Strip(U, BI);
            if (R.Move[S] & (1u << U)) Plane.Move[Plane.MoveCount++] = P.Strip(U, BI);
        }
        Plane.Old = P.Strip(S, BI);
        Plane.New = New(Slot, S);
        Plane.Changed = Changed(S);
    }
    A.NewLive = New(Slot, 0);
    A.Died = Changed(0);
    Kernel.Step(A, K0, K1);
}

void TGeneration::RecordStrip(int32_t BI) {
    const int32_t X0 = B.MinCoord + 10 * BI, Y0 = B.MinCoord;
    uint8_t* Blobs = reinterpret_cast<uint8_t*>(&B.Block(BI, 0));
    const size_t StripMost = size_t{10} * (K1 - K0);
    // State 1 may also be reached by live cells (ageing with one state): only the old state
    // tells a birth.
    const bool AnyOld = R.Sources[1] != 1;
    for (int32_t S = 0; S <= 8; ++S) {
        if (R.Sources[S] == 0) continue;
        std::vector<TCellRec>& List = ChangeLists[S];
        // Within the capacity reserved: no allocation.
        const size_t Want = std::min(size_t(ChangeCounts[S]) + StripMost, Bound[S]) + 100;
        if (List.size() < Want) List.resize(Want);
        const TCellState State = static_cast<TCellState>(S);
        LaneCount = Record.ChangedLanes(Changed(S), K0, K1, Lanes.data());
        const size_t N = Record.ChangeCodes(Changed(S), K0, K1, Lanes.data(), LaneCount, Codes.data());
        TCellRec* const Entries = List.data() + ChangeCounts[S];
        Record.CodesToEntries(Codes.data(), N, State, X0, Y0, Entries, Cells.data());
        if (Apply) {
            if (S == 1 && TrackBirths)
                for (size_t K = 0; K < N; ++K)
                    if (!AnyOld || Blobs[Cells[K]] == 0) Births.Add(Entries[K].x, Entries[K].y);
            for (size_t K = 0; K < N; ++K)
                Blobs[Cells[K]] = State;
        }
        ChangeCounts[S] += static_cast<int32_t>(N);
        B.ChangeCount += static_cast<int32_t>(N);
        if (Apply) CountDepartures(S, BI, static_cast<int64_t>(N));
    }
    if (Apply)
        Kernel.CountBlocks(New((BI - SL) & 1, 0), Blobs + offsetof(TBlob, Count), sizeof(TBlob), RT, RB);
}

// Which old states the changes to state S left. When only one state can become S, all of them;
// otherwise each but the last state is counted from the planes, the last gets the rest. The
// changed lanes are those just recorded.
void TGeneration::CountDepartures(int32_t S, int32_t BI, int64_t Recorded) {
    const uint16_t From = R.Sources[S];
    const int32_t Last = 15 - std::countl_zero(From);
    int64_t Rest = Recorded;
    for (int32_t U = 0; U < Last; ++U) {
        if (!(From & (1u << U))) continue;
        const int64_t N = Record.CountIn(Changed(S), Lanes.data(), LaneCount, P.Strip(U, BI), U == 0);
        Departed[U] += N;
        Rest -= N;
    }
    Departed[Last] += Rest;
}

void TGeneration::WriteBack(int32_t BI, int32_t Slot) {
    if (BI == SL && B.Wrap) {
        // The last strip's right neighbour is this one, still in the current generation.
        std::memcpy(P.Scratch(FirstCountedStrip) - TStepPlanes::Halo,
                    P.Strip(Counted, BI) - TStepPlanes::Halo, sizeof(TLane) * TStepPlanes::Stride);
        FirstWritten = true;
    }
    for (int32_t Plane = 0; Plane < TStepPlanes::PlaneCount; ++Plane)
        if (Plane == 0 || (R.Planes & (1u << Plane)))
            std::memcpy(P.Strip(Plane, BI) + K0, New(Slot, Plane) + K0, sizeof(TLane) * (K1 - K0));
}

void TGeneration::Finish() {
    B.Population += static_cast<int32_t>(Departed[0] - ChangeCounts[0]);
    P.Present = 0;
    for (int32_t S = 1; S <= 8; ++S) {
        const int64_t Delta = ChangeCounts[S] - Departed[S];
        B.StateCounts[S] += static_cast<int32_t>(Delta);
        P.Counts[S] += Delta;
        if (P.Counts[S] > 0) P.Present |= static_cast<uint16_t>(1u << S);
    }
    if (Births.Left > Births.Right) return;
    CellBox.Left = std::min(CellBox.Left, Births.Left);
    CellBox.Right = std::max(CellBox.Right, Births.Right);
    CellBox.Top = std::min(CellBox.Top, Births.Top);
    CellBox.Bottom = std::max(CellBox.Bottom, Births.Bottom);
    BlockBox.Left = std::min(BlockBox.Left, (Births.Left - B.MinCoord) / 10);
    BlockBox.Right = std::max(BlockBox.Right, (Births.Right - B.MinCoord) / 10);
    BlockBox.Top = std::min(BlockBox.Top, (Births.Top - B.MinCoord) / 10);
    BlockBox.Bottom = std::max(BlockBox.Bottom, (Births.Bottom - B.MinCoord) / 10);
}

} // namespace

void ComputeGeneration(TBoard& B, TStepPlanes& Planes, const TStepRule& R, bool Apply) {
    TGeneration(B, Planes, R, Apply).Run();
}
