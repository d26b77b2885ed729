#!/usr/bin/env bash
# Configures and builds everything: into build/ as Release with debug info, or into FOLDER with
# BUILD-TYPE and further CMake options. Usage: scripts/build.sh [FOLDER BUILD-TYPE [OPTION...]]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
type=${2:-RelWithDebInfo}
shift $(( $# < 2 ? $# : 2 ))
# ccache, when installed, makes rebuilds and builds of other checkouts cheap; paths below the
# checkout are hashed relative to it.
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" >/dev/null
cmake --build "$folder" -j"$(nproc)"
