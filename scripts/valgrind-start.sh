#!/usr/bin/env bash
# Starts nz330 under valgrind's leak check until its first paint, closes it, and prints the
# leak summary; exit status 1 when valgrind finds memory definitely lost or an error.
set -euo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} valgrind --leak-check=full \
    --errors-for-leak-kinds=definite --error-exitcode=1 build/bin/nz330 --report-shown \
    >"$log" 2>&1 && status=0 || status=$?
grep -E "definitely lost|indirectly lost|ERROR SUMMARY" "$log" | sed 's/^==[0-9]*== *//'
rm -f "$log"
exit $status
