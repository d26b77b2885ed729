#!/usr/bin/env bash
# Takes the pictures of the installer's manual again with the program itself, under Xvfb:
# the window with each system's panel, the manufacturer-code dialog, a write against the
# simulated transmitter with its closing message, the history window (into src/gui/manual/img/)
# and the manual's own window for the README (docs/manual-window.png; docs/manual-window-en.png
# too when nz330 has --lang). Rebuild afterwards: the pictures are compiled into the program.
# Usage: scripts/manual-pictures.sh [BUILD-DIR]   (default build; run scripts/build.sh first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
if [ -z "${DISPLAY:-}" ] && [ -z "${NZ330_PICTURES_UNDER_XVFB:-}" ]; then
    NZ330_PICTURES_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

# A copy of the program in a folder of its own: its config.dat, history and traffic journal
# stay there, and the simulator is its COM9 (manufacturer code PIN2, as the simulator's).
work=$(mktemp -d)
sim=
trap '[ -z "$sim" ] || kill "$sim" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$build/bin/nz330" "$work/"
"$build/bin/nz330-sim" --link "$work/transmitter" > "$work/sim.log" 2>&1 &
sim=$!
for _ in $(seq 50); do [ -e "$work/transmitter" ] && break; sleep 0.1; done
printf '[access]\nmanufacturer_s=PIN2\n[ports]\nCOM9=%s\n' "$work/transmitter" > "$work/nz330.ini"

img=src/gui/manual/img
mkdir -p "$img" docs
"$work/nz330" --manual-pictures "$work/img" --manual-write-port COM9 \
    --screenshot-manual "$work/manual-window.png"
if "$work/nz330" --help | grep -q -- '--lang'; then
    "$work/nz330" --lang en --screenshot-manual "$work/manual-window-en.png"
    cp "$work/manual-window-en.png" docs/
fi
cp "$work"/img/*.png "$img/"
cp "$work/manual-window.png" docs/
ls -l "$img" docs/manual-window*.png
