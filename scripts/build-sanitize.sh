#!/usr/bin/env bash
# Configures and builds the whole tree with clang, AddressSanitizer, UndefinedBehaviorSanitizer
# and the libFuzzer targets into build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=clang++ exec scripts/build.sh build-sanitize Debug -DNZ330_FUZZ=ON
