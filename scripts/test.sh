#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test; then builds the tree again with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/, clang) and runs every test
# there too. Ends with the time each stage took, also when a stage fails.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/stages.sh
trap 'report_stages "Time per stage:" $?' EXIT

# One more at once than there are cores: the real-time write test mostly waits on the line.
run_tests() {
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j"$(($(nproc) + 1))")
}
run_sanitizer_tests() {
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
    export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0
    # Twice as many at once as there are cores: the real-time tests mostly wait.
    (cd build-sanitize &&
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j"$(($(nproc) * 2))")
}

stage packages scripts/install-deps.sh
stage build scripts/build.sh
stage tests run_tests
stage "sanitizer build" scripts/build-sanitize.sh
stage "sanitizer tests" run_sanitizer_tests
