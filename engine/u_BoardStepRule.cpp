#include "u_BoardStepRule.h"

#include <algorithm>

namespace {

constexpr uint16_t Bit(int32_t N) {
    return static_cast<uint16_t>(1u << N);
}

// Weights are not limited: sums are taken wide, and the tables reject what lies outside them.
bool Listed(const TSumTable& Sums, int64_t Sum) {
    return Sum >= TSumTable::Lowest && Sum <= TSumTable::Highest && Sums.Contains(static_cast<int32_t>(Sum));
}

void CompileWeighted(const TBoard& B, TStepRule& R) {
    const auto& W = B.Weights;
    // With eight equal weights the sum follows from the number of counted neighbours.
    bool Totalistic = true;
    for (int32_t K = 0; K < WeightCount; ++K)
        if (K != wME && W[K] != W[wNW]) Totalistic = false;
    if (Totalistic) {
        const int64_t Each = W[wNW], Own = W[wME];
        for (int32_t T = 0; T <= 9; ++T) {
            if (Listed(B.BirthSums, Each * T)) R.Birth |= Bit(T);
            if (T > 0 && Listed(B.SurviveSums, Each * (T - 1) + Own)) R.Survive |= Bit(T);
        }
        return;
    }
    R.ByTable = true;
    // Box bit 3 * column + row holds the weight of that neighbour.
    constexpr TWeightIndex Of[9] = {wNW, wWW, wSW, wNN, wME, wSS, wNE, wEE, wSE};
    for (int32_t Box = 0; Box < 512; ++Box) {
        int64_t Sum = 0;
        for (int32_t K = 0; K < 9; ++K)
            if (Box & (1 << K)) Sum += W[Of[K]];
        R.Table[Box] = (Box & (1 << 4)) ? Listed(B.SurviveSums, Sum) : Listed(B.BirthSums, Sum);
    }
}

// The state a cell of state U >= 1 takes when it lives on (Ageing, Vote) or, for Fading, when it
// does not fire on; 0 when it dies.
int32_t Onward(TStepRule::TShape Shape, int32_t U, int32_t M) {
    switch (Shape) {
    case TStepRule::TShape::Ageing:
        return M == 0 ? 0 : (U < M ? U + 1 : M);
    case TStepRule::TShape::Fading:
        if (U == 1) return M > 1 ? 2 : 0;
        return U < M ? U + 1 : 0;
    case TStepRule::TShape::Vote:
        break;
    }
    return U;
}

void CompileTransitions(uint16_t Present, TStepRule& R) {
    const int32_t M = R.MaxState;
    R.Sources[1] = Bit(0); // births
    for (int32_t U = 1; U <= 8; ++U) {
        if (!(Present & Bit(U))) continue;
        const int32_t Next = Onward(R.Shape, U, M);
        switch (R.Shape) {
        case TStepRule::TShape::Ageing: // lives on to Next, or dies
            R.Sources[0] |= Bit(U);
            if (Next != 0) R.Keep[Next] |= Bit(U);
            break;
        case TStepRule::TShape::Fading: // state 1 fires on or fades; the others always move on
            if (U == 1) {
                R.Keep[1] |= Bit(1);
                if (Next != 0) R.Fail[Next] |= Bit(1);
            } else if (Next != 0)
                R.Move[Next] |= Bit(U);
            if (Next == 0) R.Sources[0] |= Bit(U);
            break;
        case TStepRule::TShape::Vote: // lives on as it is, or dies
            R.Sources[0] |= Bit(U);
            R.Keep[U] |= Bit(U);
            break;
        }
        if (Next != 0 && Next != U) R.Sources[Next] |= Bit(U);
    }
    R.Planes = Present | Bit(1);
    for (int32_t S = 1; S <= 8; ++S)
        if (R.Sources[S]) R.Planes |= Bit(S);
}

} // namespace

bool CompileStepRule(const TBoard& B, TGameType Game, uint16_t Present, TStepRule& R) {
    R = TStepRule{};
    R.MaxState = std::clamp(B.MaxColors, 0, 8);
    switch (Game) {
    case gtLife:
    case gtGenerations:
        R.Shape = Game == gtLife ? TStepRule::TShape::Ageing : TStepRule::TShape::Fading;
        R.CountFiring = Game == gtGenerations;
        // A cell has eight neighbours: counts above 8 never occur.
        R.Birth = B.BirthSet & 0x1FF;
        R.Survive = static_cast<uint16_t>((B.SurviveSet & 0x1FF) << 1);
        break;
    case gtWeightedLife:
        R.Shape = B.WeightedHistory ? TStepRule::TShape::Fading : TStepRule::TShape::Ageing;
        R.CountFiring = B.WeightedHistory;
        CompileWeighted(B, R);
        break;
    case gtVoteForLife:
        R.Shape = TStepRule::TShape::Vote;
        R.Birth = R.Survive = B.SurviveSet & 0x3FF;
        break;
    default:
        return false;
    }
    R.EmptyBirth = R.ByTable ? R.Table[0] != 0 : (R.Birth & 1) != 0;
    CompileTransitions(Present, R);
    return true;
}
