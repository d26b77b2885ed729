#!/usr/bin/env bash
# Start-up benchmark: nz330's time from start to a painted window and its resident memory,
# each as a ratio to a bare Qt main window measured in the same run (medians of N runs each,
# alternating). Runs under Xvfb when there is no display. Usage: bench/window.sh [N] [build dir]
set -euo pipefail
runs=${1:-7}
bin="$(cd "${2:-$(dirname "$0")/../build}" && pwd)/bin"
cmake --build "$(dirname "$bin")" --target nz330_benchmarks >/dev/null

if [ -z "${DISPLAY:-}" ] && [ -z "${NZ330_BENCH_UNDER_XVFB:-}" ]; then
    NZ330_BENCH_UNDER_XVFB=1 exec xvfb-run -a "$0" "$runs" "$(dirname "$bin")"
fi

measure() { # program -> "milliseconds-to-shown rss_kB" (the program's exit is not counted)
    local start shown="" rss="" line
    start=$(date +%s%N)
    while read -r line; do
        case "$line" in
            shown) shown=$(date +%s%N) ;;
            rss*) rss=${line#rss } ;;
        esac
    done < <("$@")
    echo "$(( (shown - start) / 1000000 )) $rss"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

tool_ms=(); tool_kb=(); bare_ms=(); bare_kb=()
"$bin/nz330" --report-shown >/dev/null; "$bin/bench_bare_window" >/dev/null # warm the caches
for _ in $(seq "$runs"); do
    read -r ms kb < <(measure "$bin/bench_bare_window"); bare_ms+=("$ms"); bare_kb+=("$kb")
    read -r ms kb < <(measure "$bin/nz330" --report-shown); tool_ms+=("$ms"); tool_kb+=("$kb")
done
tm=$(printf '%s\n' "${tool_ms[@]}" | median); bm=$(printf '%s\n' "${bare_ms[@]}" | median)
tk=$(printf '%s\n' "${tool_kb[@]}" | median); bk=$(printf '%s\n' "${bare_kb[@]}" | median)
echo "start to shown window: nz330 ${tm} ms, bare window ${bm} ms, ratio $(awk "BEGIN {printf \"%.2f\", $tm/$bm}") (target <= 1.2)"
echo "resident memory:       nz330 ${tk} kB, bare window ${bk} kB, ratio $(awk "BEGIN {printf \"%.2f\", $tk/$bk}") (target <= 1.2)"
