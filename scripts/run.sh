#!/usr/bin/env bash
# Installs what is needed, builds, starts the transmitter simulator on a pseudo-terminal and
# the tool with that port in its list (as COM9). Without a display, runs the same full write
# through nz330-cli against the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Qt complains when the session has no runtime directory (a root shell, a bare login over
# ssh): the tool and the tests the build lists get a private one for this run.
runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    runtime=$(mktemp -d /tmp/nz330-runtime-XXXXXX)
    export XDG_RUNTIME_DIR="$runtime"
fi
trap '[ -z "$runtime" ] || rm -rf "$runtime"' EXIT
scripts/build.sh
bin="$PWD/build/bin"
link="/tmp/nz330-sim-$(id -u)"

"$bin/nz330-sim" --link "$link" > /tmp/nz330-sim-$(id -u).log 2>&1 &
sim=$!
trap 'kill $sim 2>/dev/null || true; [ -z "$runtime" ] || rm -rf "$runtime"' EXIT
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
echo "nz330-sim: $(head -n 1 /tmp/nz330-sim-$(id -u).log) (link $link, log /tmp/nz330-sim-$(id -u).log)"

# The simulator is reached as COM9 through the tool's settings file.
ini="$bin/nz330.ini"
if ! grep -q "^COM9=$link\$" "$ini" 2>/dev/null; then
    if [ -f "$ini" ] && grep -q '^\[ports\]' "$ini"; then
        sed -i "/^COM9=/d; /^\[ports\]/a COM9=$link" "$ini"
    else
        printf '[ports]\nCOM9=%s\n' "$link" >> "$ini"
    fi
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Starting nz330: choose COM9 in \"Port COM:\" and press \"Zapis ustawień do nadajnika\"."
    echo "The simulator's manufacturer code (PIN2) is PIN2."
    "$bin/nz330"
else
    echo "No display: running the same full write with nz330-cli against the simulator."
    # Every run programs the example's transmitter number into a fresh simulator: the history
    # of an earlier run would refuse it as a number given twice.
    "$bin/nz330-cli" write examples/default.dec --port COM9 --manufacturer-code PIN2 --allow-repeat
    echo "The simulator received:"; tail -n +2 /tmp/nz330-sim-$(id -u).log
fi
