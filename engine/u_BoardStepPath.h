// Which build of the step's vector passes a generation uses. The passes are built once for
// each path; the widest the processor runs is chosen at start, a narrower one on request.
#pragma once

#include "u_BoardStepKernel.h"
#include "u_BoardStepRecord.h"

#include <cstdint>

enum class TStepPath : uint8_t {
    Baseline, // x86-64 as first made: SSE2
    Avx2,     // AVX2, BMI1, BMI2, POPCNT
    Avx512    // AVX-512 F, BW, VL, VBMI and VBMI2 besides
};

namespace StepPath {

TStepPath Widest(); // the widest path this processor runs
TStepPath Current();
void Choose(TStepPath Path); // at most Widest()
const char* Name(TStepPath Path);

const StepKernel::TFunctions& Kernel();
const StepRecord::TFunctions& Record();

} // namespace StepPath
