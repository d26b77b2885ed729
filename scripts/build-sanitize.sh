#!/usr/bin/env bash
# Configures and builds the whole tree with clang, AddressSanitizer, UndefinedBehaviorSanitizer
# and the libFuzzer targets into build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNZ330_FUZZ=ON \
    "${launcher[@]}" >/dev/null
cmake --build build-sanitize -j"$(nproc)"
