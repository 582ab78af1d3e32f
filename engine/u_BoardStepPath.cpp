/*
 * Picks at run time which of three builds of the step's and the recording's passes callers get.
 * The processor is probed once, and the choice starts at the widest path it runs. Kernel and
 * Record look the choice up at each call, so a call to Choose takes effect from the next lookup in
 * both.
 */
#include "u_BoardStepPath.h"

#include <algorithm>

namespace StepPath {
namespace {

TStepPath Detect() {
    __builtin_cpu_init();
    if (!(__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
          __builtin_cpu_supports("popcnt")))
        return TStepPath::Baseline;
    // Reached only when the AVX2 group above is present, so Avx512 implies everything Avx2 needs.
    if (!(__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
          __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
          __builtin_cpu_supports("avx512vbmi2")))
        return TStepPath::Avx2;
    return TStepPath::Avx512;
}

// Read when first asked, which may be during the start of other files' globals.
TStepPath& Chosen() {
    static TStepPath Path = Widest();
    return Path;
}

} // namespace

TStepPath Widest() {
    static const TStepPath Best = Detect();
    return Best;
}

TStepPath Current() {
    return Chosen();
}

void Choose(TStepPath Path) {
    // The minimum relies on the enumerators running from narrowest to widest: asking for Avx512
    // where Widest() is Avx2 gives Avx2.
    Chosen() = std::min(Path, Widest());
}

const char* Name(TStepPath Path) {
    switch (Path) {
    case TStepPath::Baseline:
        return "baseline";
    case TStepPath::Avx2:
        return "avx2";
    case TStepPath::Avx512:
        return "avx512";
    }
    return "";
}

const StepKernel::TFunctions& Kernel() {
    switch (Chosen()) {
    case TStepPath::Avx512:
        return StepKernel::Avx512;
    case TStepPath::Avx2:
        return StepKernel::Avx2;
    case TStepPath::Baseline:
        break;
    }
    return StepKernel::Baseline;
}

const StepRecord::TFunctions& Record() {
    switch (Chosen()) {
    case TStepPath::Avx512:
        return StepRecord::Avx512;
    case TStepPath::Avx2:
        return StepRecord::Avx2;
    case TStepPath::Baseline:
        break;
    }
    return StepRecord::Baseline;
}

} // namespace StepPath
