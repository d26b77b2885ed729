#!/usr/bin/env bash
# Tests the Windows build under wine (scripts/build-windows.sh builds it, and this script does
# when it is missing; the Linux build, whose simulator and CLI the checks compare against, is
# made by scripts/build.sh likewise):
#   1. every test program of build-windows/ (CTest runs them through wine, offscreen);
#   2. nz330-cli.exe encode of every example settings file, against the Linux build's output;
#   3. a full nz330-cli.exe write of a .dec and a .vis file through wine's COM9 to the Linux
#      nz330-sim, against what the simulator receives from the Linux build's write;
#   4. nz330-cli.exe ports over values put into wine's key of serial devices;
#   5. the installer: a silent install, a write by the installed copy, a silent uninstall.
# wine runs in a prefix of its own, build-windows/wine. Ends with the time each stage took.
# Usage: scripts/test-windows.sh [CHECK...] (see the end).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

[ -x build/bin/nz330-sim ] || scripts/build.sh
[ -f build-windows/bin/nz330-cli.exe ] || scripts/build-windows.sh

export WINEPREFIX=$root/build-windows/wine WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The tests start copies of the programs from folders of their own: the DLLs stay in bin.
export WINEPATH="Z:$(echo "$root/build-windows/bin" | tr / '\\')"
work=$(mktemp -d)
sims=()
cleanup() {
    local status=$?
    for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
    report_stages "Time per stage (Windows, under wine):" $status
}

. scripts/stages.sh
trap cleanup EXIT
# Each stage is announced as it starts.
announced_stage() { echo "== $1"; stage "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

winpath() { winepath -w "$1" 2>/dev/null; }
cli=build-windows/bin/nz330-cli.exe
serialcomm='HKLM\HARDWARE\DEVICEMAP\SERIALCOMM'

# The simulator's pseudo-terminal is reached through one link, which wine's COM9 names, so that
# a new simulator needs no new registration. wine lists a port in the key of serial devices
# only from its own Ports key, read when wineserver starts.
sim_link=$work/sim-link
prepare_prefix() {
    # A server left by an earlier run would keep `wineserver -w` waiting.
    wineserver -k 2>/dev/null || true
    wineboot -i >/dev/null 2>&1
    wineserver -w
    wine reg add 'HKLM\Software\Wine\Ports' /v COM9 /d "$sim_link" /f >/dev/null
    wineserver -k
    wineserver -w
    # One server for the whole run: each program then starts in a fraction of a second. (Its
    # output is its dump of objects when it is stopped.)
    wineserver -p >/dev/null 2>&1
    # wine's services start with the first program and keep its output open: not a pipe.
    wine reg query "$serialcomm" >"$work/serialcomm.txt"
    grep -q COM9 "$work/serialcomm.txt" || fail "COM9 is not in $serialcomm"
}

# Offscreen, as on Linux; the X server is for wine itself, which needs one to open the console
# window of the command interpreter that a test starts.
run_test_programs() {
    (cd build-windows && QT_QPA_PLATFORM=offscreen xvfb-run -a \
        ctest --output-on-failure --timeout 300 -j"$(($(nproc) + 1))")
}

compare_encode() {
    local file linux windows
    for file in examples/*; do
        linux=$(build/bin/nz330-cli encode "$file")
        windows=$(wine "$cli" encode "$(winpath "$file")" | tr -d '\r')
        [ "$linux" = "$windows" ] || fail "encode $file differs:
$(diff <(echo "$linux") <(echo "$windows"))"
        echo "  $file: the same $(echo "$linux" | wc -l) lines"
    done
}

# Starts nz330-sim on LINK; its messages go to LOG (the device path first).
start_sim() {
    local link=$1 log=$2
    build/bin/nz330-sim --link "$link" >"$log" 2>&1 &
    sims+=($!)
    for _ in $(seq 100); do [ -e "$link" ] && return 0; sleep 0.05; done
    fail "nz330-sim did not start"
}
# The messages a simulator received, without the time column and the device line.
received() { tail -n +2 "$1" | cut -d' ' -f2-; }

# write FILE: the Linux CLI and the Windows CLI each write FILE to a simulator of their own, at
# once; both must program, and the simulators must have received the same.
compare_write() {
    local file=$1 name
    name=$(basename "$file")
    start_sim "$work/linux-link" "$work/linux-$name.log"
    start_sim "$sim_link" "$work/windows-$name.log"
    build/bin/nz330-cli write "$file" --port "$work/linux-link" --manufacturer-code PIN2 \
        --history "$work/linux-$name.history" >"$work/linux-$name.out" 2>&1 &
    local linux=$!
    local windows=0
    wine "$cli" write "$(winpath "$file")" --port COM9 --manufacturer-code PIN2 \
        --history "$(winpath "$work")\\windows-$name.history" >"$work/windows-$name.out" 2>&1 ||
        windows=$?
    wait $linux || fail "the Linux write of $name failed: $(tail -3 "$work/linux-$name.out")"
    [ $windows -eq 0 ] || fail "the Windows write of $name failed: $(tail -3 "$work/windows-$name.out")"
    grep -q "Parametry pracy NZ330 zaprogramowane poprawnie !!!" "$work/windows-$name.out" ||
        fail "the Windows write of $name did not end programmed"
    kill "${sims[@]}" 2>/dev/null || true
    wait "${sims[@]}" 2>/dev/null || true
    sims=()
    diff <(received "$work/linux-$name.log") <(received "$work/windows-$name.log") ||
        fail "the simulator received other bytes from the Windows write of $name"
    echo "  $name: programmed; the simulator received the same $(received "$work/windows-$name.log" | wc -l) messages"
    rm -f "$work/linux-link" "$sim_link"
}

write_through_com9() {
    # A settings file of each kind the examples hold, copied so that no write touches them.
    cp examples/default.dec examples/default.vis "$work/"
    compare_write "$work/default.dec"
    compare_write "$work/default.vis"
}

# ports: the values (name=data) put into the key, and the lines expected. wine lists a key's
# values in the order of their names, as the registry keeps them. The key is volatile, made by
# wine's mount manager: its values can be replaced, but once deleted it comes back only with a
# new wineserver.
check_ports() {
    local expected=$1
    shift
    if [ "$1" = "--no-key" ]; then
        wine reg delete "$serialcomm" /f >/dev/null
    else
        wine reg delete "$serialcomm" /va /f >/dev/null
        local pair
        for pair in "$@"; do
            wine reg add "$serialcomm" /v "${pair%%=*}" /d "${pair#*=}" /f >/dev/null
        done
    fi
    local out status=0
    out=$(wine "$cli" ports 2>&1 | tr -d '\r') || status=$?
    [ "$out" = "$expected" ] ||
        fail "ports for $*: expected '$expected', got '$out' (exit $status)"
    echo "  $*: $(echo "${out:-(nothing)}" | paste -sd' ')"
}
ports_from_registry() {
    check_ports $'COM1\nCOM3' '\Device\Serial0=COM1' '\Device\Serial1=COM3'
    check_ports $'COM3\nCOM1' '\Device\Serial0=COM3' '\Device\Serial1=COM1'
    check_ports $'COM2\nXCOM7Y\nCOM2' '\Device\Serial0=COM2' '\Device\Parallel0=LPT1' \
        '\Device\Serial1=XCOM7Y' '\Device\Serial2=com4' '\Device\Serial3=COM2'
    check_ports '' '\Device\Parallel0=LPT1'
    check_ports 'Nie wykryto portów COM' --no-key
    # Back to what wine itself lists.
    wineserver -k
    wineserver -w
    wineserver -p >/dev/null 2>&1
}

installer() {
    local setup programs local_dir
    setup=$(ls build-windows/dist/nz330-*-setup.exe)
    programs="$WINEPREFIX/drive_c/Program Files/NZ330"
    local_dir="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/nz330"
    rm -rf "$local_dir"
    wine "$setup" /S
    [ -f "$programs/nz330-cli.exe" ] || fail "the silent install put no nz330-cli.exe into $programs"
    [ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/NZ330.lnk" ] ||
        fail "the install made no Start-menu entry"
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\nz330' /v DisplayName \
        >/dev/null || fail "the install made no entry under installed programs"
    local before
    before=$(cd "$programs" && find . | sort)
    cp examples/default.dec "$work/installed.dec"
    start_sim "$sim_link" "$work/installed.log"
    wine "$programs/nz330-cli.exe" write "$(winpath "$work/installed.dec")" --port COM9 \
        --manufacturer-code PIN2 >"$work/installed.out" 2>&1 ||
        fail "the installed copy's write failed: $(tail -3 "$work/installed.out")"
    kill "${sims[@]}" 2>/dev/null || true
    sims=()
    [ "$(cd "$programs" && find . | sort)" = "$before" ] ||
        fail "the installed copy wrote beside its programs"
    ls "$local_dir" | grep -q . || fail "the installed copy kept nothing in $local_dir"
    echo "  installed into Program Files\\NZ330; the write kept $(ls "$local_dir" | paste -sd' ') in %LOCALAPPDATA%\\nz330"
    wine "$programs/uninstall.exe" /S
    # The uninstaller runs on from a copy of itself and ends on its own.
    for _ in $(seq 100); do [ -e "$programs" ] || break; sleep 0.2; done
    [ ! -e "$programs" ] || fail "the silent uninstall left $(cd "$programs" && find . | paste -sd' ')"
    [ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/NZ330.lnk" ] ||
        fail "the uninstall left the Start-menu entry"
    echo "  uninstalled: nothing left under Program Files"
}

# Usage: scripts/test-windows.sh [CHECK...], the checks by their function names below
# (run_test_programs compare_encode write_through_com9 ports_from_registry installer); all
# without one.
selected() { [ $# -eq 0 ] || [[ " $* " == *" $check "* ]]; }
announced_stage "wine prefix" prepare_prefix
for entry in "test programs:run_test_programs" "encode:compare_encode" \
             "write via COM9:write_through_com9" "ports:ports_from_registry" "installer:installer"; do
    check=${entry#*:}
    selected "$@" && announced_stage "${entry%%:*}" "$check"
done
