#!/usr/bin/env bash
# Takes the pictures of the installer's manual again with the program itself, under Xvfb:
# the window with each system's panel, the manufacturer-code dialog, a write against the
# simulated transmitter with its closing message, the message of a write to a transmitter that
# does not answer, the history window with both (into src/gui/manual/img/ for the Polish pages)
# and the manual's own window for the README (docs/manual-window.png). When nz330 has --lang,
# the same again with the English window for the English pages (src/gui/manual/en/img/) and
# the English manual's window (docs/manual-window-en.png). Rebuild afterwards: the pictures are
# compiled into the program.
# Usage: scripts/manual-pictures.sh [BUILD-DIR]   (default build; run scripts/build.sh first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
if [ -z "${DISPLAY:-}" ] && [ -z "${NZ330_PICTURES_UNDER_XVFB:-}" ]; then
    NZ330_PICTURES_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

# A copy of the program in a folder of its own (one per language, so that each history window
# shows only its own writes): its config.dat, history and traffic journal stay there. The
# simulator is its COM9 (manufacturer code PIN2, as the simulator's), a silent one its COM8.
work=$(mktemp -d)
sims=()
trap 'for p in "${sims[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
mkdir "$work/nz330" "$work/nz330-en"
cp "$build/bin/nz330" "$work/nz330/"
cp "$build/bin/nz330" "$work/nz330-en/"
"$build/bin/nz330-sim" --link "$work/transmitter" > "$work/sim.log" 2>&1 &
sims+=($!)
"$build/bin/nz330-sim" --silent --link "$work/silent" > "$work/silent.log" 2>&1 &
sims+=($!)
for _ in $(seq 50); do [ -e "$work/transmitter" ] && [ -e "$work/silent" ] && break; sleep 0.1; done
printf '[access]\nmanufacturer_s=PIN2\n[ports]\nCOM8=%s\nCOM9=%s\n' "$work/silent" \
    "$work/transmitter" > "$work/nz330/nz330.ini"
cp "$work/nz330/nz330.ini" "$work/nz330-en/"

img=src/gui/manual/img
mkdir -p "$img" docs
"$work/nz330/nz330" --manual-pictures "$work/img" --manual-write-port COM9 \
    --manual-silent-port COM8 --screenshot-manual "$work/manual-window.png"
cp "$work"/img/*.png "$img/"
if "$work/nz330/nz330" --help | grep -q -- '--lang'; then
    "$work/nz330-en/nz330" --lang en --manual-pictures "$work/img-en" --manual-write-port COM9 \
        --manual-silent-port COM8 --screenshot-manual "$work/manual-window-en.png"
    mkdir -p src/gui/manual/en/img
    cp "$work"/img-en/*.png src/gui/manual/en/img/
    cp "$work/manual-window-en.png" docs/
fi
cp "$work/manual-window.png" docs/
ls -l "$img" src/gui/manual/en/img docs/manual-window*.png 2>/dev/null || true
