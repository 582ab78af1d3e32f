#!/usr/bin/env bash
# The workloads of bench/README.md, timed as whole commands: Life, Generations and Vote for Life
# beside bgolly, two Weighted Life rules and drawing beside plain Life, and a gun on two board
# sizes. Each line is the median of five wall times (hyperfine) and its ratio to the first
# command of its workload, then the peak memory of workload 1.
# Usage: bench/figures.sh [tessra-bench] [soup folder]
set -euo pipefail
BENCH=${1:-build/bench/tessra-bench}
SOUPS=${2:-/tmp/golly}
HERE=$(cd "$(dirname "$0")" && pwd)
if ! command -v hyperfine > /dev/null; then
    echo "figures.sh times with hyperfine, which is not installed (Debian package hyperfine)." >&2
    exit 1
fi
[ -f "$SOUPS/soup50.rle" ] || python3 "$HERE/make_soups.py" "$SOUPS"
[ -f "$SOUPS/gun.rle" ] || python3 "$HERE/make_soups.py" "$SOUPS"
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

# Median of five wall times of each command; prints the medians and their ratio to the first.
compare() {
    local name=$1; shift
    hyperfine -N -w 1 -r 5 --export-json "$OUT/$name.json" "$@" > /dev/null 2>&1
    python3 - "$OUT/$name.json" "$name" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
first = results[0]["median"]
for r in results:
    print(f"{sys.argv[2]:<14} {r['median']:8.3f} s  x{r['median'] / first:6.2f}  {r['command']}")
PY
}

# bgolly first, then the same workload on every path of vector instructions this processor
# runs: the medians, and how many times bgolly's time each path takes less.
PATHS=()
for P in baseline avx2 avx512; do
    "$BENCH" --isa $P --gens 0 "$SOUPS/gun.rle" > /dev/null 2>&1 && PATHS+=("$P")
done
versus() {
    local name=$1 golly=$2 args=$3 commands=()
    for P in "${PATHS[@]}"; do commands+=("$BENCH --isa $P $args"); done
    hyperfine -N -w 1 -r 5 --export-json "$OUT/$name.json" "$golly" "${commands[@]}" > /dev/null 2>&1
    python3 - "$OUT/$name.json" "$name" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
golly = results[0]["median"]
for r in results:
    print(f"{sys.argv[2]:<14} {r['median']:8.3f} s  {golly / r['median']:6.2f} x bgolly  {r['command']}")
PY
}

T="--size 1500 --wrap 1 --gens 1000"
versus life "bgolly -a QuickLife -m 1000 -q -q $SOUPS/soup50.rle" "$T $SOUPS/soup50.rle"
versus life-states-1 "bgolly -a QuickLife -m 1000 -q -q $SOUPS/soup50.rle" "$T --states 1 $SOUPS/soup50.rle"
versus generations "bgolly -a Generations -m 1000 -q -q $SOUPS/soup30gen.rle" \
    "$T --game generations --rule 345/2/3 $SOUPS/soup30gen.rle"
versus vote "bgolly -a QuickLife -m 1000 -q -q $SOUPS/soup50vote.rle" \
    "$T --game vote --rule 46789 $SOUPS/soup50vote.rle"
# Weighted rules name every weight by its key; bare numbers would leave the default weights.
compare weighted "$BENCH $T $SOUPS/soup50.rle" \
    "$BENCH $T --game weighted --rule NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RS3,RB3 $SOUPS/soup50.rle" \
    "$BENCH $T --game weighted --rule NW1,NN2,NE1,WW2,ME0,EE2,SW1,SS2,SE1,HI0,RS3,RS4,RS5,RB4,RB5 $SOUPS/soup50.rle"
compare draw "$BENCH $T $SOUPS/soup50.rle" "$BENCH $T --draw 1 $SOUPS/soup50.rle"
compare gun "$BENCH --size 1500 --gens 1000 $SOUPS/gun.rle" "$BENCH --size 300 --gens 1000 $SOUPS/gun.rle"
/usr/bin/time -f "peak memory of workload 1: %M KiB" $BENCH $T $SOUPS/soup50.rle > /dev/null
