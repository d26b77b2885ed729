#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer)
# into build-sanitize/ and runs each for SECONDS (default 30). Prints one line per target:
# executions, seconds, and whether it found a crash (then the reproducer is in
# build-sanitize/fuzz-artifacts/). Exit status 1 when any target crashed. The targets run one per
# core at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
scripts/build-sanitize.sh >/dev/null
cmake --build build-sanitize --target nz330_fuzzers >/dev/null
bin="$PWD/build-sanitize/bin"
artifacts="$PWD/build-sanitize/fuzz-artifacts"
mkdir -p "$artifacts"
# One target on each core at a time; the lines come in the targets' order.
fuzz_one() {
    local target=$1 name corpus seeds log start result runs
    name=$(basename "$target")
    corpus="$PWD/build-sanitize/fuzz-corpus/${name#fuzz_}"
    mkdir -p "$corpus"
    seeds="$PWD/fuzz/corpus/${name#fuzz_}"
    [ -d "$seeds" ] || seeds=""
    log="$artifacts/$name.log"
    start=$(date +%s)
    if QT_QPA_PLATFORM=offscreen "$target" -max_total_time="$seconds" -print_final_stats=1 \
           -artifact_prefix="$artifacts/$name-" "$corpus" $seeds >"$log" 2>&1; then
        result="no crash"
    else
        result="CRASH (see $log)"
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    printf '%-24s %10s executions %5ss  %s\n' "$name" "$runs" "$(( $(date +%s) - start ))" \
        "$result" >"$artifacts/$name.result"
}
targets=("$bin"/fuzz_*)
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
    fuzz_one "$target" &
done
wait
status=0
for target in "${targets[@]}"; do
    line=$(cat "$artifacts/$(basename "$target").result")
    echo "$line"
    case "$line" in *CRASH*) status=1 ;; esac
done
exit $status
