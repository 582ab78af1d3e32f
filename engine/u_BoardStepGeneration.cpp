#include "u_BoardStepGeneration.h"

#include "u_BoardStepPath.h"
#include "u_StepThreads.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>

namespace {

using TLane = TStepPlanes::TLane;
using StepKernel::KernelLanes;

// The working strips: one of zeros, then those of each part of a generation.
constexpr int32_t ZeroStrip = 0;
constexpr int32_t NewStrips = 0; // three slots of the nine planes of a strip's next generation
constexpr int32_t NewSlots = 3;
constexpr int32_t ChangedStrips = NewStrips + NewSlots * TStepPlanes::PlaneCount; // by new state
constexpr int32_t SumStrips = ChangedStrips + TStepPlanes::PlaneCount;            // four pairs
constexpr int32_t SumSlots = 4;
constexpr int32_t EvalStrip = SumStrips + 2 * SumSlots;
constexpr int32_t DecisionStrip = EvalStrip + 1;
constexpr int32_t PartStrips = DecisionStrip + 1;
static_assert(1 + StepThreads::Most * PartStrips == TStepPlanes::ScratchCount);

// A generation is split into parts of whole strips only where each part has this many blocks.
constexpr int32_t BlocksPerPart = 1024;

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
    void Add(const TBirthBox& Other) {
        Left = std::min(Left, Other.Left);
        Right = std::max(Right, Other.Right);
        Top = std::min(Top, Other.Top);
        Bottom = std::max(Bottom, Other.Bottom);
    }
};

// The lists of the parts after the first, which records straight into ChangeLists; they are
// joined in strip order. Kept from one generation to the next, as ChangeLists are.
std::array<std::array<std::vector<TCellRec>, 9>, StepThreads::Most> PartLists;

// What a part records a strip's changes with.
struct TPartBuffers {
    std::array<uint16_t, StepRecord::MostLanes> Lanes;
    std::array<uint16_t, StepRecord::MostChanges + StepRecord::Slack> Codes, Cells;
};
std::array<TPartBuffers, StepThreads::Most> Buffers;

class TGeneration;

// The strips First..Last of a generation, computed and recorded as one core would, into lists
// of their own. Their first and last strips are written back only when every part is done:
// the neighbouring parts read their cells.
class TPart {
  public:
    TPart(TGeneration& G, int32_t Index, int32_t First, int32_t Last);
    void Run();
    // The edge strips written back, the lists copied to ChangeLists from the offsets At.
    void Join(const std::array<size_t, 9>& At);

    std::array<size_t, 9> Counts{};    // changes recorded, by new state
    std::array<int64_t, 9> Departed{}; // by old state: cells that changed from it
    TBirthBox Births;

  private:
    TGeneration& G;
    TStepPlanes& P;
    const int32_t Index, First, Last, Scratch;
    std::array<std::vector<TCellRec>, 9>& Lists;
    TPartBuffers& Buf;
    std::array<size_t, 9> Bound{};
    struct TSumSlot {
        int32_t Strip = INT32_MIN;
        uint32_t Used = 0;
    };
    std::array<TSumSlot, SumSlots> Slots{};
    uint32_t Clock = 0;
    size_t LaneCount = 0;

    TLane* Work(int32_t Strip) { return P.Scratch(Scratch + Strip); }
    // The first strip keeps its slot to the end; the others take turns in two.
    int32_t SlotOf(int32_t BI) const { return BI == First ? 2 : (BI - First) & 1; }
    TLane* New(int32_t BI, int32_t Plane) {
        return Work(NewStrips + SlotOf(BI) * TStepPlanes::PlaneCount + Plane);
    }
    TLane* Changed(int32_t State) { return Work(ChangedStrips + State); }
    const TLane* CountedCells(int32_t BI);
    TSumPair Sums(int32_t BI);
    void FillEval(int32_t BI);
    void ComputeStrip(int32_t BI);
    void RecordStrip(int32_t BI);
    void CountDepartures(int32_t S, int32_t BI, int64_t Recorded);
    void WriteBack(int32_t BI);
};

class TGeneration {
  public:
    TGeneration(TBoard& B, TStepPlanes& P, const TStepRule& R, bool Apply);
    void Run();

  private:
    friend class TPart;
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
    bool TrackBirths = false;
    int32_t PartCount = 1;
    std::array<size_t, 9> Bound{};
    std::array<std::array<uint64_t, 3>, TStepPlanes::StripCount> Active{};

    int32_t LeftOf(int32_t BI) const { return BI > 0 ? BI - 1 : (B.Wrap ? B.LastBlock : -1); }
    int32_t RightOf(int32_t BI) const { return BI < B.LastBlock ? BI + 1 : (B.Wrap ? 0 : -1); }
    int32_t FirstOf(int32_t Part) const { return SL + (SR - SL + 1) * Part / PartCount; }
    size_t CellsOf(int32_t Strips) const { return size_t{100} * Strips * (RB - RT + 1); }
    void Reserve();
    void FindActiveBlocks();
    void Finish(const std::array<int64_t, 9>& Departed, const TBirthBox& Births);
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
    if (SL <= SR && RT <= RB) {
        const int32_t Blocks = (SR - SL + 1) * (RB - RT + 1);
        PartCount = std::clamp(std::min(Blocks / BlocksPerPart, SR - SL + 1), 1, StepThreads::Count());
    }
}

void TGeneration::Run() {
    if (SL > SR || RT > RB) return;
    Reserve();
    if (R.EmptyBirth) FindActiveBlocks();
    std::vector<TPart> Parts;
    Parts.reserve(PartCount);
    for (int32_t I = 0; I < PartCount; ++I)
        Parts.emplace_back(*this, I, FirstOf(I), FirstOf(I + 1) - 1);
    StepThreads::Run(PartCount, [&Parts](int32_t I) { Parts[I].Run(); });

    // The lists follow each other in strip order; each is within the capacity reserved.
    std::array<std::array<size_t, 9>, StepThreads::Most> At{};
    for (int32_t S = 0; S <= 8; ++S) {
        size_t Total = 0;
        for (int32_t I = 0; I < PartCount; ++I) {
            At[I][S] = Total;
            Total += Parts[I].Counts[S];
        }
        if (ChangeLists[S].size() < Total) ChangeLists[S].resize(Total);
        ChangeCounts[S] += static_cast<int32_t>(Total);
        B.ChangeCount += static_cast<int32_t>(Total);
    }
    // On this thread: a second wake of the others would cost more than the copies.
    for (int32_t I = 0; I < PartCount; ++I)
        Parts[I].Join(At[I]);
    if (!Apply) return;
    std::array<int64_t, 9> Departed{};
    TBirthBox Births;
    for (const TPart& Part : Parts) {
        for (int32_t S = 0; S <= 8; ++S)
            Departed[S] += Part.Departed[S];
        Births.Add(Part.Births);
    }
    Finish(Departed, Births);
}

// Room in every list for all changes the generation can record, so that recording never
// allocates: each change leaves a cell of a state that may become the list's state, and without
// births in empty boxes a birth has a live cell among its eight neighbours.
void TGeneration::Reserve() {
    const size_t Cells = CellsOf(SR - SL + 1);
    const size_t BirthBound = R.EmptyBirth ? Cells : std::min(Cells, size_t(8 * P.Live()));
    for (int32_t S = 0; S <= 8; ++S) {
        size_t Sum = 0;
        for (int32_t U = 0; U <= 8; ++U)
            if (R.Sources[S] & (1u << U)) Sum += U == 0 ? BirthBound : size_t(P.Counts[U]);
        Bound[S] = std::min(Sum, Cells);
        if (R.Sources[S] == 0) continue;
        for (int32_t I = 0; I < PartCount; ++I) {
            std::vector<TCellRec>& List = I == 0 ? ChangeLists[S] : PartLists[I][S];
            const size_t Most =
                (I == 0 ? Bound[S] : std::min(Bound[S], CellsOf(FirstOf(I + 1) - FirstOf(I)))) + 100;
            if (List.capacity() < Most) List.reserve(std::max(Most, List.capacity() + List.capacity() / 2));
        }
    }
}

// Rules that bring cells to life in an empty box do so only in blocks next to live cells.
void TGeneration::FindActiveBlocks() {
    for (int32_t BI = SL; BI <= SR; ++BI)
        for (int32_t BJ = RT; BJ <= RB; ++BJ)
            if (B.BlockIsActive(BI, BJ)) Active[BI][BJ / 64] |= uint64_t{1} << (BJ % 64);
}

void TGeneration::Finish(const std::array<int64_t, 9>& Departed, const TBirthBox& Births) {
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

TPart::TPart(TGeneration& G, int32_t Index, int32_t First, int32_t Last)
    : G(G), P(G.P), Index(Index), First(First), Last(Last), Scratch(1 + Index * PartStrips),
      Lists(Index == 0 ? ChangeLists : PartLists[Index]), Buf(Buffers[Index]) {
    for (int32_t S = 0; S <= 8; ++S)
        Bound[S] = Index == 0 ? G.Bound[S] : std::min(G.Bound[S], G.CellsOf(Last - First + 1));
}

void TPart::Run() {
    if (!G.R.EmptyBirth) FillEval(-1);
    for (int32_t BI = First; BI <= Last; ++BI) {
        ComputeStrip(BI);
        RecordStrip(BI);
        // A strip's old cells are read until its right neighbour is computed.
        if (G.Apply && BI - 1 > First) WriteBack(BI - 1);
    }
}

void TPart::Join(const std::array<size_t, 9>& At) {
    if (G.Apply) {
        WriteBack(First);
        if (Last > First) WriteBack(Last);
    }
    if (Index == 0) return;
    for (int32_t S = 0; S <= 8; ++S)
        if (Counts[S] > 0)
            std::memcpy(ChangeLists[S].data() + At[S], Lists[S].data(), sizeof(TCellRec) * Counts[S]);
}

// The lanes of the evaluated blocks of strip BI, or of any evaluated strip for BI = -1.
void TPart::FillEval(int32_t BI) {
    TLane* Eval = Work(EvalStrip);
    for (int32_t K = G.K0; K < G.K1; ++K) {
        const int32_t BJ = K / 10;
        bool On = BJ >= G.RT && BJ <= G.RB;
        if (On && BI >= 0) On = (G.Active[BI][BJ / 64] >> (BJ % 64)) & 1;
        Eval[K] = On ? TStepPlanes::CellBits : 0;
    }
}

const TLane* TPart::CountedCells(int32_t BI) {
    return BI < 0 ? P.Scratch(ZeroStrip) : P.Strip(G.Counted, BI);
}

// The vertical sums of strip BI, computed from its cells of the current generation.
TSumPair TPart::Sums(int32_t BI) {
    if (BI < 0) return {{P.Scratch(ZeroStrip), P.Scratch(ZeroStrip)}};
    TSumSlot* Slot = &Slots[0];
    for (TSumSlot& S : Slots) {
        if (S.Strip == BI) {
            Slot = &S;
            break;
        }
        if (S.Used < Slot->Used) Slot = &S;
    }
    TLane* V0 = Work(SumStrips + 2 * static_cast<int32_t>(Slot - Slots.data()));
    TLane* V1 = V0 + TStepPlanes::Stride;
    if (Slot->Strip != BI) {
        const TLane* C = CountedCells(BI);
        G.Kernel.VerticalSums(C, V0, V1, G.K0, G.K1);
        if (G.B.Wrap) {
            // The top and bottom block rows are neighbours on a torus.
            const StepKernel::TColumnRing Ring{G.Rows, true};
            for (int32_t Start : {0, 10 * (G.Rows - 1)})
                for (int32_t K = Start; K < Start + 10; ++K)
                    StepKernel::VerticalSum(C[K], C[Ring.Above(K)], C[Ring.Below(K)], V0[K], V1[K]);
        }
        Slot->Strip = BI;
    }
    Slot->Used = ++Clock;
    return {{V0, V1}};
}

void TPart::ComputeStrip(int32_t BI) {
    const TStepRule& R = G.R;
    if (R.EmptyBirth) FillEval(BI);
    StepKernel::TStepArgs A;
    A.Eval = Work(EvalStrip);
    const int32_t Left = G.LeftOf(BI), Right = G.RightOf(BI);
    if (R.ByTable) {
        TLane* Decision = Work(DecisionStrip);
        G.Kernel.DecideByTable(CountedCells(Left), CountedCells(BI), CountedCells(Right), {G.Rows, G.B.Wrap},
                               R.Table.data(), A.Eval, Decision, G.K0, G.K1);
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
        Plane.New = New(BI, S);
        Plane.Changed = Changed(S);
    }
    A.NewLive = New(BI, 0);
    A.Died = Changed(0);
    G.Kernel.Step(A, G.K0, G.K1);
}

void TPart::RecordStrip(int32_t BI) {
    const TStepRule& R = G.R;
    const int32_t X0 = G.B.MinCoord + 10 * BI, Y0 = G.B.MinCoord;
    uint8_t* Blobs = reinterpret_cast<uint8_t*>(&G.B.Block(BI, 0));
    const size_t StripMost = size_t{10} * (G.K1 - G.K0);
    // State 1 may also be reached by live cells (ageing with one state): only the old state
    // tells a birth.
    const bool AnyOld = R.Sources[1] != 1;
    for (int32_t S = 0; S <= 8; ++S) {
        if (R.Sources[S] == 0) continue;
        std::vector<TCellRec>& List = Lists[S];
        // Within the capacity reserved: no allocation.
        const size_t Want = std::min(Counts[S] + StripMost, Bound[S]) + 100;
        if (List.size() < Want) List.resize(Want);
        const TCellState State = static_cast<TCellState>(S);
        LaneCount = G.Record.ChangedLanes(Changed(S), G.K0, G.K1, Buf.Lanes.data());
        const size_t N =
            G.Record.ChangeCodes(Changed(S), G.K0, G.K1, Buf.Lanes.data(), LaneCount, Buf.Codes.data());
        TCellRec* const Entries = List.data() + Counts[S];
        G.Record.CodesToEntries(Buf.Codes.data(), N, State, X0, Y0, Entries, Buf.Cells.data());
        if (G.Apply) {
            if (S == 1 && G.TrackBirths)
                for (size_t K = 0; K < N; ++K)
                    if (!AnyOld || Blobs[Buf.Cells[K]] == 0) Births.Add(Entries[K].x, Entries[K].y);
            for (size_t K = 0; K < N; ++K)
                Blobs[Buf.Cells[K]] = State;
        }
        Counts[S] += N;
        if (G.Apply) CountDepartures(S, BI, static_cast<int64_t>(N));
    }
    if (G.Apply) G.Kernel.CountBlocks(New(BI, 0), Blobs + offsetof(TBlob, Count), sizeof(TBlob), G.RT, G.RB);
}

// Which old states the changes to state S left. When only one state can become S, all of them;
// otherwise each but the last state is counted from the planes, the last gets the rest. The
// changed lanes are those just recorded.
void TPart::CountDepartures(int32_t S, int32_t BI, int64_t Recorded) {
    const uint16_t From = G.R.Sources[S];
    const int32_t Last = 15 - std::countl_zero(From);
    int64_t Rest = Recorded;
    for (int32_t U = 0; U < Last; ++U) {
        if (!(From & (1u << U))) continue;
        const int64_t N = G.Record.CountIn(Changed(S), Buf.Lanes.data(), LaneCount, P.Strip(U, BI), U == 0);
        Departed[U] += N;
        Rest -= N;
    }
    Departed[Last] += Rest;
}

void TPart::WriteBack(int32_t BI) {
    for (int32_t Plane = 0; Plane < TStepPlanes::PlaneCount; ++Plane)
        if (Plane == 0 || (G.R.Planes & (1u << Plane)))
            std::memcpy(P.Strip(Plane, BI) + G.K0, New(BI, Plane) + G.K0, sizeof(TLane) * (G.K1 - G.K0));
}

} // namespace

void ComputeGeneration(TBoard& B, TStepPlanes& Planes, const TStepRule& R, bool Apply) {
    TGeneration(B, Planes, R, Apply).Run();
}
