#!/usr/bin/env bash
# The main window under a real window manager (openbox on Xvfb), as the installer meets it, on a
# loaded machine: each change of panel leaves the window's frame centred on the desktop's work
# area, in a first run and in a later one (config.dat present, a panel shown from the start),
# also after the history window was open; the history window and the manual open beside the
# main window, within the work area. Usage: window-placement.sh NZ330 [ROUNDS]
# Exit status 77 (skipped) when Xvfb, openbox or the X tools are missing.
set -uo pipefail
program=${1:?usage: window-placement.sh NZ330 [ROUNDS]}
rounds=${2:-2}
for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb on a display number it chooses itself.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 -u "$fd" display || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
# The window on the X server, whatever platform the test run chose for the in-process tests.
export QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAIL: no window manager"; exit 1; }

# A loaded machine: one busy loop per core beside the program.
for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    pids+=($!)
done

# A copy of its own: config.dat, the history and nz330-user.ini stay in the temporary folder.
cp "$program" "$work/nz330"
read -r areaX areaY areaW areaH < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
failures=0

# The frame of a window: left top width height, from the client's place and the frame extents.
frame() {
    local info x y w h l r t b
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    x=$(awk '/Absolute upper-left X/{print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")
    w=$(awk '/  Width:/{print $2}' <<<"$info")
    h=$(awk '/  Height:/{print $2}' <<<"$info")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# The frame once it has stopped changing (the window manager answers at its own pace).
settled() {
    local last="" now
    for _ in $(seq 60); do
        sleep 0.1
        now=$(frame "$1") || continue
        [ "$now" = "$last" ] && { echo "$now"; return; }
        last=$now
    done
    echo "$last"
}

checkCentred() {
    local what=$1 fx fy fw fh
    read -r fx fy fw fh < <(settled "$main")
    # Doubled, so that half pixels count: within a pixel of the work area's centre.
    local dx=$(( (2 * fx + fw) - (2 * areaX + areaW) )) dy=$(( (2 * fy + fh) - (2 * areaY + areaH) ))
    if [ "${dx#-}" -gt 2 ] || [ "${dy#-}" -gt 2 ]; then
        echo "FAIL: $what: frame $fx,$fy ${fw}x$fh is not centred (off by $((dx / 2)),$((dy / 2)))"
        failures=$((failures + 1))
    else
        echo "ok: $what: frame $fx,$fy ${fw}x$fh"
    fi
}

# A window of the program opened beside the main window: within the work area and, where there
# is room beside the main window, not over it.
checkBeside() {
    local what=$1 id=$2 fx fy fw fh mx my mw mh
    read -r fx fy fw fh < <(settled "$id")
    read -r mx my mw mh < <(frame "$main")
    if [ "$fx" -lt "$areaX" ] || [ "$fy" -lt "$areaY" ] ||
       [ $((fx + fw)) -gt $((areaX + areaW)) ] || [ $((fy + fh)) -gt $((areaY + areaH)) ]; then
        echo "FAIL: $what: frame $fx,$fy ${fw}x$fh reaches outside the work area"
        failures=$((failures + 1))
        return
    fi
    local roomRight=$((areaX + areaW - mx - mw)) roomLeft=$((mx - areaX))
    if { [ "$fw" -le "$roomRight" ] || [ "$fw" -le "$roomLeft" ]; } &&
       [ "$fx" -lt $((mx + mw)) ] && [ $((fx + fw)) -gt "$mx" ]; then
        echo "FAIL: $what: frame $fx,$fy ${fw}x$fh lies over the main window though there is room beside it"
        failures=$((failures + 1))
        return
    fi
    echo "ok: $what: frame $fx,$fy ${fw}x$fh beside the main window $mx,$my ${mw}x$mh"
}

waitFor() { # a window by its title
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

for run in first later; do
    (cd "$work" && HOME="$work" XDG_CONFIG_HOME="$work/config" exec ./nz330 >>"$work/nz330.log" 2>&1) &
    app=$!
    main=$(waitFor "KORVAN - Program ustawienia") || { echo "FAIL: $run run: no window"; exit 1; }
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
    checkCentred "$run run, at start"
    for round in $(seq "$rounds"); do
        # The system list has the focus: Down and Up choose the next and the previous system.
        for key in Down Down Up Up; do
            xdotool key --window "$main" "$key"
            checkCentred "$run run, round $round, $key"
        done
        xdotool key --window "$main" alt+h Return
        history=$(waitFor "Historia programowania") || { echo "FAIL: no history window"; exit 1; }
        checkBeside "$run run, round $round, the history window" "$history"
        xdotool windowactivate --sync "$history" key alt+F4 >/dev/null 2>&1
        sleep 0.3
        xdotool windowactivate --sync "$main" >/dev/null 2>&1
        for key in Down Up; do
            xdotool key --window "$main" "$key"
            checkCentred "$run run, round $round, after the history window, $key"
        done
    done
    xdotool key --window "$main" F1
    manual=$(waitFor "Instrukcja obsługi") || { echo "FAIL: no manual window"; exit 1; }
    checkBeside "$run run, the manual" "$manual"
    xdotool windowactivate --sync "$main" key alt+F4 >/dev/null 2>&1
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
done

[ "$failures" -eq 0 ] || { echo "$failures placements wrong"; exit 1; }
echo "every placement right"
