#!/usr/bin/env bash
# Runs every benchmark on a built tree (scripts/build.sh) and prints one table of ratios, each
# measured side by side in this run: the full write of each system against nz330-sim over the
# protocol's own waits, and nz330's start to first paint and resident memory over a bare Qt
# main window. Usage: bench/run-all.sh [window runs, default 31]
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$PWD/build/bin"
runs=${1:-31}
cmake --build build --target nz330_benchmarks >/dev/null
# Qt complains on every start when the session has no runtime directory (a root shell).
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/nz330-runtime-XXXXXX)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

echo "| Measure | Ratio | Target |"
echo "| --- | --- | --- |"
"$bin/bench_write" 1 | while read -r system ratio detail; do
    echo "| full write, $system: wall time / protocol waits $detail | $ratio | ≤ 1.01 |"
done
bench/window.sh "$runs" | while IFS= read -r line; do
    # "start to shown window: nz330 176 ms, bare window 150 ms, ratio 1.17 (target <= 1.2)"
    detail=$(sed 's/^[^:]*: *//; s/, ratio.*//' <<<"$line")
    ratio=$(sed 's/.*ratio \([0-9.]*\).*/\1/' <<<"$line")
    case "$line" in
        start*) echo "| nz330 start to first paint / bare window ($detail) | $ratio | ≤ 1.2 |" ;;
        resident*) echo "| nz330 resident memory / bare window ($detail) | $ratio | ≤ 1.2 |" ;;
    esac
done
