#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test; then builds the tree again with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/, clang) and runs every test
# there too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j"$(nproc)")
scripts/build-sanitize.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0
# Twice as many at once as there are cores: the real-time tests mostly wait.
(cd build-sanitize &&
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j"$(($(nproc) * 2))")
