#!/usr/bin/env bash
# Records what nz330-cli prints, byte for byte, and its exit status over a fixed set of inputs,
# one file per case, so that the snapshots of two builds can be compared with diff -r:
#
#   scripts/cli-snapshot.sh BIN_DIR OUT_DIR
#
# BIN_DIR holds nz330-cli and nz330-sim; OUT_DIR (new or empty) receives the case files. Each
# holds the command line, stdout, stderr and the exit status; a write also holds what the
# simulator received and the traffic journal. The settings files and histories the cases read
# are generated from a fixed seed. Only what changes from run to run by itself is normalised:
# the temporary directory (WORK), pseudo-terminal numbers (/dev/pts/N), the journal's file name
# (nz330-transmisja-STAMP.log) and, in the writes and the history they leave, dates and times
# (DATE, TIME).
#
# The writes run in real time against nz330-sim, several at once (about a minute and a half
# in all); everything else runs one case after another meanwhile.
set -euo pipefail

if [[ $# -ne 2 || $1 == -h || $1 == --help ]]; then
    echo "Usage: $0 BIN_DIR OUT_DIR" >&2
    exit 2
fi
BIN_DIR=$(cd "$1" && pwd)
OUT_DIR=$2
for program in nz330-cli nz330-sim; do
    if [[ ! -x $BIN_DIR/$program ]]; then
        echo "$0: $BIN_DIR/$program: no such program" >&2
        exit 2
    fi
done
mkdir -p "$OUT_DIR"
OUT_DIR=$(cd "$OUT_DIR" && pwd)
if [[ -n $(ls -A "$OUT_DIR") ]]; then
    echo "$0: $OUT_DIR is not empty" >&2
    exit 2
fi
HERE=$(cd "$(dirname "$0")" && pwd)
EXAMPLES=$HERE/../examples

# Writes running at once (each mostly waits on the line).
JOBS=${CLI_SNAPSHOT_JOBS:-8}

WORK=$(mktemp -d)
IN=$WORK/in
cleanup() {
    local pid
    for pid in $(jobs -p); do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# The programs run from copies of their own, so that nothing beside BIN_DIR (nz330.ini, a
# history, journals) takes part and nothing is left there; each write gets its own directory.
mkdir -p "$WORK/bin" "$WORK/home" "$WORK/config" "$WORK/runtime" "$WORK/w" "$IN"
chmod 700 "$WORK/runtime"
cp "$BIN_DIR/nz330-cli" "$BIN_DIR/nz330-sim" "$WORK/bin/"
# A fixed environment; a write also runs without a controlling terminal (setsid), so that its
# prompt for the manufacturer code fails the same way whether the script runs from one or not.
RUN_ENV=(env -i PATH=/usr/bin:/bin HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config"
    XDG_RUNTIME_DIR="$WORK/runtime" LC_ALL=C.UTF-8 TZ=UTC)

# --- Inputs -------------------------------------------------------------------------------

cp -r "$EXAMPLES" "$IN/examples"

python3 - "$IN" <<'PY'
import json, os, random, struct, sys

root = sys.argv[1]
random.seed(330)


def short_string(capacity, text):
    """A string[capacity]: a length byte, then the characters (code page 1250), zeros behind."""
    data = text if isinstance(text, bytes) else text.encode("cp1250")
    length = len(data)
    return bytes([min(length, 255)]) + data[:capacity].ljust(capacity, b"\0")


class Layout:
    def __init__(self, ext, size, earlier, texts, bools, choices, frequency):
        self.ext, self.size, self.earlier = ext, size, earlier
        self.texts = texts  # name -> (offset, capacity, valid(), bad values)
        self.bools = bools  # name -> offset
        self.choices = choices  # name -> offset of eight 32-bit indexes
        self.frequency = frequency  # offset of the frequency string[9], or None

    def record(self, texts=None, bools=None, choices=None, frequency=None):
        data = bytearray(self.size)
        texts, bools, choices = texts or {}, bools or {}, choices or {}
        for name, (offset, capacity, valid, _) in self.texts.items():
            value = texts[name] if name in texts else valid()
            data[offset:offset + capacity + 1] = short_string(capacity, value)
        for name, offset in self.bools.items():
            data[offset] = bools.get(name, random.randint(0, 1))
        for name, offset in self.choices.items():
            values = choices.get(name) or [random.randint(0, 1) for _ in range(8)]
            data[offset:offset + 32] = struct.pack("<8i", *values)
        if self.frequency is not None:
            text = frequency if frequency is not None else valid_frequency()
            data[self.frequency:self.frequency + 10] = short_string(9, text)
        return bytes(data)


def digits(low, high, width):
    return lambda: "%0*d" % (width, random.randint(low, high))


def blanked(valid):
    """Zeros stored as blanks, as the octal panel saves the fields that show blanks as 0."""
    return lambda: valid().replace("0", " ")


def octal(width):
    return lambda: "%0*o" % (width, random.randint(0, 0o777))


def hex_digit():
    return random.choice("0123456789ABCDEF")


def valid_frequency():
    return "%.4f" % (random.randint(1480000, 1759999) / 10000)


BAD_FREQUENCIES = ["176.0000", "147.9999", "199.9999", "100.0000", "", "abc", "155.30",
                   "1553.0000", "155,3000", " 155.300", "155.3000x"]
BAD_CHOICES = [-1, 2, 0x7FFFFFFF, -0x80000000]
BAD_BOOLS = [2, 0xFF]

layouts = [
    Layout("dec", 104, 92, {
        "system": (0, 1, digits(1, 7, 1), ["0", "8", "9", "", "x"]),
        "transmitter": (2, 4, digits(0, 8191, 4), ["8192", "9999", "", "12a4", "  12"]),
        "codes": (7, 1, digits(1, 9, 1), ["0", "", "a"]),
        "test-repeats": (9, 1, digits(1, 9, 1), ["0", ""]),
        "alarm-repeats": (11, 1, digits(1, 9, 1), ["0", ""]),
        "test-hours": (13, 2, digits(0, 63, 2), ["64", "99", ""]),
        "test-quarters": (16, 1, digits(0, 3, 1), ["4", "9"]),
        "alarm-interval": (18, 2, digits(1, 99, 2), ["", "ab"]),
        "power-hours": (21, 2, digits(0, 9, 1), ["12", ""]),
        "power-quarters": (24, 1, digits(0, 3, 1), ["4", "9"]),
    }, {"power-alarm": 26, "test-reset": 27}, {"inputs": 28, "restores": 60}, 92),
    Layout("okt", 108, 96, {
        "system": (0, 1, blanked(digits(0, 3, 1)), ["4", "7"]),
        "group": (2, 1, lambda: random.choice("ABCDEFGHIJKLMNOP"), ["", "Q", "a", "1"]),
        "transmitter": (4, 3, blanked(octal(3)), ["778", "800", "8 1", " 9 ", "999"]),
        "codes": (8, 1, digits(1, 9, 1), ["0", ""]),
        "test-repeats": (10, 1, digits(1, 9, 1), ["0", ""]),
        "alarm-repeats": (12, 1, digits(1, 9, 1), ["0", ""]),
        "test-hours": (14, 2, blanked(digits(0, 63, 2)), ["64", "99"]),
        "test-quarters": (17, 1, blanked(digits(0, 3, 1)), ["4", "7"]),
        "alarm-interval": (19, 2, blanked(digits(1, 99, 2)), ["", "ab"]),
        "power-hours": (22, 2, blanked(digits(0, 9, 1)), ["", "x"]),
        "power-quarters": (25, 1, blanked(digits(0, 3, 1)), ["4", "9"]),
    }, {"power-alarm": 27, "test-reset": 28}, {"inputs": 32, "restores": 64}, 96),
    Layout("vis", 148, 138, dict({
        "system": (0, 3, digits(0, 255, 3), ["256", "999", ""]),
        "transmitter": (4, 3, lambda: octal(3)().replace("0", " ", 2), ["800", "  9", "888"]),
        "codes": (8, 2, digits(0, 15, 2), ["16", "99"]),
        "test-repeats": (11, 1, digits(1, 9, 1), ["0", ""]),
        "alarm-repeats": (13, 1, digits(1, 9, 1), ["0", ""]),
        "test-hours": (15, 2, digits(0, 63, 2), ["64", "99"]),
        "test-quarters": (18, 1, digits(0, 3, 1), ["4"]),
        "alarm-interval": (20, 2, digits(1, 99, 2), ["", "ab"]),
        "power-hours": (23, 1, digits(0, 9, 1), ["", "x"]),
        "power-quarters": (25, 1, digits(0, 3, 1), ["4", "9"]),
        "battery-code": (112, 1, hex_digit, ["G", ""]),
        "power-code": (114, 1, hex_digit, ["", "z"]),
        "test-code": (116, 1, hex_digit, ["Z", "-"]),
        "battery-restore-code": (134, 1, hex_digit, ["-", "g"]),
        "power-restore-code": (136, 1, hex_digit, ["X"]),
    }, **{"alarm-code-%d" % (i + 1): (96 + 2 * i, 1, hex_digit, ["G"] if i % 2 else [""])
          for i in range(8)},
       **{"restore-code-%d" % (i + 1): (118 + 2 * i, 1, hex_digit, ["-"] if i % 2 else ["Q"])
          for i in range(8)}),
        {"power-reported": 27, "battery-reported": 28, "alarm-resets-test": 29},
        {"inputs": 32, "restores": 64}, 138),
]
centurion_texts = {
    "system": (0, 3, digits(0, 511, 3), ["512", "999", ""]),
    "transmitter": (4, 3, digits(0, 255, 3), ["256", "999", "1x"]),
    "codes": (8, 2, digits(0, 30, 2), ["31", "99"]),
    "test-repeats": (11, 2, digits(1, 15, 1), ["16", "99", ""]),
    "alarm-repeats": (14, 2, digits(1, 15, 2), ["16", "99"]),
    "test-period": (17, 3, digits(0, 255, 3), ["256", "999"]),
    "alarm-interval": (21, 2, digits(1, 99, 2), ["", "ab"]),
    "power-hours": (24, 2, digits(0, 9, 1), ["", "x"]),
    "power-quarters": (27, 1, digits(0, 3, 1), ["4", "9"]),
}
centurion_bools = {"power-alarm": 29, "retransmitters": 30}
layouts += [
    Layout("nok", 64, None, centurion_texts, centurion_bools, {"inputs": 32}, None),
    Layout("mul", 76, None, centurion_texts, centurion_bools, {"inputs": 32}, 64),
]


def token(text):
    """A file-name part that shows the value: letters and digits kept, others spelled."""
    if text == "":
        return "empty"
    return "".join(c if c.isalnum() and c.isascii() else "_%02x" % ord(c) for c in text)


for layout in layouts:
    folder = os.path.join(root, layout.ext)
    os.makedirs(folder)

    def put(name, data):
        with open(os.path.join(folder, name + "." + layout.ext), "wb") as f:
            f.write(data)

    for i in range(8):
        put("valid-%02d" % (i + 1), layout.record())
    # Every field at its checks' edges and beyond, the other fields valid.
    for name, (offset, capacity, valid, bad) in layout.texts.items():
        for value in bad:
            put("field-%s-%s" % (name, token(value)), layout.record(texts={name: value}))
        # A length byte beyond the capacity, and a character from outside ASCII.
        put("field-%s-overlong" % name, layout.record(texts={name: b"9" * 255}))
        put("field-%s-cp1250" % name, layout.record(texts={name: "\u0105" * capacity}))
    for name in layout.bools:
        for value in BAD_BOOLS:
            put("flag-%s-%d" % (name, value), layout.record(bools={name: value}))
    for name in layout.choices:
        for value in BAD_CHOICES:
            values = [random.randint(0, 1) for _ in range(8)]
            values[random.randrange(8)] = value
            put("choice-%s-%d" % (name, value), layout.record(choices={name: values}))
    if layout.frequency is not None:
        for value in BAD_FREQUENCIES:
            put("frequency-%s" % token(value), layout.record(frequency=value))
        put("frequency-overlong", layout.record(frequency=b"1" * 200))
    # Sizes: nothing, one byte, an earlier version's record, one byte short and long, more.
    full = layout.record()
    sizes = {0, 1, layout.size - 1, layout.size + 1, layout.size + 100}
    if layout.earlier:
        sizes |= {layout.earlier, layout.earlier - 1, layout.earlier + 1}
    for size in sorted(sizes):
        tail = bytes(random.randrange(256) for _ in range(max(0, size - len(full))))
        put("size-%03d" % size, (full + tail)[:size])
    for i in range(4):
        put("random-%02d" % (i + 1), bytes(random.randrange(256) for _ in range(layout.size)))
    for i in range(2):
        size = random.randint(1, 2 * layout.size)
        put("random-size-%03d" % size, bytes(random.randrange(256) for _ in range(size)))

# Paths of other kinds.
odd = os.path.join(root, "odd")
os.makedirs(os.path.join(odd, "directory.dec"))
os.mkfifo(os.path.join(odd, "fifo.dec"))
with open(os.path.join(root, "examples", "default.dec"), "rb") as f:
    example = f.read()
for name in ["DEFAULT.DEC", "default.Dec", "default.txt", "default", "default.dec.bak",
             ".dec", "with space.dec", "polski-\u017c\u00f3\u0142w.dec"]:
    with open(os.path.join(odd, name), "wb") as f:
        f.write(example)

# Histories.
history = os.path.join(root, "history")
os.makedirs(history)
os.mkfifo(os.path.join(history, "fifo.jsonl"))
os.makedirs(os.path.join(history, "directory.jsonl"))
packets = ["PIN", "Kana\u0142 A", "Kana\u0142 B", "Kana\u0142 C", "Kana\u0142 D", "Parametry"]


def record(time, outcome, **fields):
    results = fields.pop("results", ["echoed"] * 6)
    entry = {
        "time": time, "procedure": "full_write", "port": "COM3", "device": "/dev/ttyS2",
        "version": "S1", "system": "lars_decimal", "systemName": "LARS Decymalny",
        "transmitter": "0001", "parameters": ["Numer systemu: 1", "Liczba kod\u00f3w: 8"],
        "frequency": "155.3000", "settingsFile": "default.dec", "outcome": outcome,
        "packets": [{"name": n, "result": r} for n, r in zip(packets, results)],
    }
    entry.update(fields)
    return json.dumps(entry, ensure_ascii=False)


good = [
    record("2026-03-01T08:15:00", "programmed"),
    record("2026-03-01T09:00:30", "echo_mismatch", results=["echoed", "no_echo"] + ["not_sent"] * 4,
           error="Wystapi\u0142 b\u0142\u0105d w trakcie programowania !!!"),
    record("2026-03-02T10:00:00", "incomplete", procedure="program", system="milcol_d",
           systemName="MILCOL D", settingsFile="obiekt, \"nowy\"\nlinia.vis",
           results=["echoed", "no_echo", "echoed", "echoed", "echoed", "echoed"]),
    record("2026-03-02T10:05:00", "silent", procedure="set_frequency", setFrequencyPacket=True,
           frequency="175.9999", parameters=[]),
    record("2026-03-03T23:59:59", "some_new_outcome", procedure="some_new_procedure",
           version="", transmitter="", port="", device=""),
    record("2026-03-04T12:00:00+02:00", "refused", results=["no_echo", "unknown_result"]),
    record("2026-03-05T00:00:00Z", "port_error", parameters=["a;b", "c,d", "e\"f"]),
]


def write_history(name, lines, ending="\n", prefix=""):
    with open(os.path.join(history, name), "w", encoding="utf-8", newline="") as f:
        f.write(prefix + "".join(line + ending for line in lines))


write_history("good.jsonl", good)
write_history("empty.jsonl", [])
write_history("crlf.jsonl", good[:3], ending="\r\n")
write_history("bom.jsonl", good[:2], prefix="\ufeff")
write_history("damaged.jsonl", [
    good[0], "", "not json", "[1, 2, 3]", "{}", json.dumps({"time": "yesterday",
                                                            "outcome": "programmed"}),
    json.dumps({"time": "2026-03-01T08:15:00"}), json.dumps({"outcome": "programmed"}),
    good[1][:40], "\u0000\u0001", good[2], json.dumps({"time": 5, "outcome": 7}), good[3]])
write_history("many-damaged.jsonl", ["damaged line %d" % i for i in range(25)] + [good[0]])
write_history("long-line.jsonl", [good[0], "x" * (1 << 20) + "y" * 10, good[1]])
with open(os.path.join(history, "no-final-newline.jsonl"), "w", encoding="utf-8") as f:
    f.write(good[0] + "\n" + good[1])
PY

# --- Recording ----------------------------------------------------------------------------

# A case leaves NAME.case in STAGE: one entry a line, tab-separated, in the order of the case
# file: "profile" plain or timed, "command" the command line, "section" a title and the file
# holding its bytes, "text" a title and a line, "status" the exit status. assemble_cases puts
# the case files together; normalise_cases then runs sed over them. (A process or two a case:
# the machine is shared, and forks are what a thousand short cases cost.)
STAGE=$WORK/stage
mkdir -p "$STAGE"

# stage_command NAME PROFILE ARGS...: starts NAME.case with the command as a shell takes it.
stage_command() {
    local case=$STAGE/$1.case profile=$2 arg line='$ nz330-cli'
    shift 2
    for arg in "$@"; do line+=$(printf ' %q' "$arg"); done
    printf 'profile\t%s\ncommand\t%s\n' "$profile" "$line" >"$case"
}

# run_case NAME ARGS...: nz330-cli ARGS in the inputs' folder (the current directory);
# CASE_PROFILE=timed for a case that holds the clock.
run_case() {
    local name=$1 rc=0
    shift
    stage_command "$name" "${CASE_PROFILE:-plain}" "$@"
    timeout 20 "${RUN_ENV[@]}" "$WORK/bin/nz330-cli" "$@" \
        </dev/null >"$STAGE/$name.out" 2>"$STAGE/$name.err" || rc=$?
    printf 'section\tstdout\t%s\nsection\tstderr\t%s\nstatus\t%s\n' \
        "$STAGE/$name.out" "$STAGE/$name.err" "$rc" >>"$STAGE/$name.case"
}

# write_case NAME FILE SIM_OPTIONS CLI_OPTIONS: a write of FILE against a simulator started
# with SIM_OPTIONS ("none": no simulator, the port is then among CLI_OPTIONS).
write_case() {
    local name=$1 file=$2 sim_options=$3 cli_options=$4
    local dir=$WORK/w/$name rc=0 sim_pid="" port=() i
    trap '[[ -n $sim_pid ]] && kill "$sim_pid" 2>/dev/null; exit 1' TERM
    mkdir -p "$dir/bin"
    ln "$WORK/bin/nz330-cli" "$dir/bin/nz330-cli" 2>/dev/null || cp "$WORK/bin/nz330-cli" "$dir/bin/"
    : >"$dir/sim.out"
    : >"$dir/sim.err"
    if [[ $sim_options != none ]]; then
        # shellcheck disable=SC2086 # the options are words
        "${RUN_ENV[@]}" "$WORK/bin/nz330-sim" $sim_options >"$dir/sim.out" 2>"$dir/sim.err" &
        sim_pid=$!
        for ((i = 0; i < 200; ++i)); do
            [[ $(wc -l <"$dir/sim.out") -ge 1 ]] && break
            sleep 0.05
        done
        port=(--port "$(head -n1 "$dir/sim.out")")
    fi
    local args
    # shellcheck disable=SC2206 # the options are words
    args=(write "$file" "${port[@]}" $cli_options --history "$dir/history.jsonl")
    stage_command "$name" timed "${args[@]}"
    (cd "$IN" && exec setsid -w timeout 120 "${RUN_ENV[@]}" "$dir/bin/nz330-cli" "${args[@]}" \
        </dev/null >"$dir/stdout" 2>"$dir/stderr") || rc=$?
    if [[ -n $sim_pid ]]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    tail -n +2 "$dir/sim.out" >"$dir/sim.received"
    {
        printf 'section\tstdout\t%s\nsection\tstderr\t%s\nstatus\t%s\n' \
            "$dir/stdout" "$dir/stderr" "$rc"
        printf 'text\tsimulator options\t%s\n' "$sim_options"
        printf 'section\tsimulator received\t%s\n' "$dir/sim.received"
        printf 'section\tsimulator stderr\t%s\n' "$dir/sim.err"
        local journal
        for journal in "$dir"/bin/nz330-transmisja-*.log; do
            [[ -e $journal ]] || continue
            printf 'section\tjournal %s\t%s\n' "${journal##*/}" "$journal"
        done
    } >>"$STAGE/$name.case"
}

# Puts each staged case together as OUT_DIR/NAME.txt: the command line, then "--- TITLE" and
# the bytes of each section, a last line without its newline marked as such; lists the case
# files of each profile in STAGE/plain.list and STAGE/timed.list.
assemble_cases() {
    python3 - "$STAGE" "$OUT_DIR" <<'PY'
import os, sys

stage, out = sys.argv[1:]
lists = {"plain": [], "timed": []}
for entry in sorted(os.listdir(stage)):
    if not entry.endswith(".case"):
        continue
    name = entry[:-len(".case")]
    parts, profile = [], "plain"
    with open(os.path.join(stage, entry), "rb") as f:
        for line in f.read().decode("utf-8", "surrogateescape").splitlines():
            kind, _, rest = line.partition("\t")
            if kind == "profile":
                profile = rest
            elif kind == "command":
                parts.append(rest.encode("utf-8", "surrogateescape") + b"\n")
            elif kind == "status":
                parts.append(b"--- exit status\n" + rest.encode() + b"\n")
            elif kind == "text":
                title, _, text = rest.partition("\t")
                parts.append(("--- %s\n%s\n" % (title, text)).encode())
            elif kind == "section":
                title, _, path = rest.partition("\t")
                with open(path, "rb") as section:
                    data = section.read()
                if data and not data.endswith(b"\n"):
                    data += b"\n\\ no newline at the end\n"
                parts.append(("--- %s\n" % title).encode() + data)
    path = os.path.join(out, name + ".txt")
    with open(path, "wb") as f:
        f.write(b"".join(parts))
    lists[profile].append(path)
for profile, paths in lists.items():
    with open(os.path.join(stage, profile + ".list"), "wb") as f:
        f.write(b"".join(p.encode("utf-8", "surrogateescape") + b"\0" for p in paths))
PY
}

# What varies by itself in every case: the temporary directory, pseudo-terminal numbers and
# the journal's time-stamped name; in the writes and the history they leave also the clock
# (dates, and the simulator's seconds since it started).
normalise_cases() {
    local work_re
    work_re=$(printf '%s' "$WORK" | sed 's/[.[\*^$/#]/\\&/g')
    local plain=(-E -e "s#$work_re#WORK#g" -e 's#/dev/pts/[0-9]+#/dev/pts/N#g'
        -e 's#nz330-transmisja-[0-9]{8}-[0-9]{6}-[0-9]{3}(-[0-9]+)?\.log#nz330-transmisja-STAMP.log#g')
    local timed=("${plain[@]}"
        -e 's#[0-9]{4}-[0-9]{2}-[0-9]{2}[T ][0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]{3})?#DATE#g'
        -e 's#^[0-9]+\.[0-9]{3}  #TIME  #')
    LC_ALL=C xargs -0 -r sed -i "${plain[@]}" <"$STAGE/plain.list"
    LC_ALL=C xargs -0 -r sed -i "${timed[@]}" <"$STAGE/timed.list"
}

# --- Cases --------------------------------------------------------------------------------

# The simulated transmitter's version is --device-version; simulators of earlier builds named
# it --version, so that the snapshots of an earlier build can still be taken.
SIM_VERSION=--device-version
if ! "$BIN_DIR/nz330-sim" --help 2>/dev/null | grep -q -e '--device-version'; then
    SIM_VERSION=--version
fi

# name | file | simulator options | nz330-cli options. Packets count from 0: the PIN, the four
# channels, then the parameter packet(s) (three for .vis).
WRITES=(
    "write.vis.programmed|examples/default.vis||--manufacturer-code PIN2"
    "write.vis.no-echo-from-6|examples/default.vis|--no-echo-from 6|--manufacturer-code PIN2"
    "write.vis.wrong-echo-7|examples/default.vis|--wrong-echo 7|--manufacturer-code PIN2"
    "write.vis.vanish-after-6|examples/default.vis|--vanish-after 6|--manufacturer-code PIN2"
    "write.dec.programmed|examples/default.dec||--manufacturer-code PIN2"
    "write.okt.programmed|okt/valid-01.okt||--manufacturer-code PIN2"
    "write.dec.version-S2|dec/valid-02.dec|$SIM_VERSION S2|--manufacturer-code PIN2"
    "write.okt.version-K1|okt/valid-02.okt|$SIM_VERSION K1|--manufacturer-code PIN2"
    "write.dec.no-echo-from-5|examples/default.dec|--no-echo-from 5|--manufacturer-code PIN2"
    "write.dec.wrong-echo-0|examples/default.dec|--wrong-echo 0|--manufacturer-code PIN2"
    "write.dec.wrong-echo-2|examples/default.dec|--wrong-echo 2|--manufacturer-code PIN2"
    "write.okt.wrong-echo-5|okt/valid-01.okt|--wrong-echo 5|--manufacturer-code PIN2"
    "write.dec.vanish-after-5|examples/default.dec|--vanish-after 5|--manufacturer-code PIN2"
    "write.okt.no-echo-from-3|okt/valid-01.okt|--no-echo-from 3|--manufacturer-code PIN2"
    "write.dec.vanish-after-2|examples/default.dec|--vanish-after 2|--manufacturer-code PIN2"
    "write.dec.no-echo-from-1|examples/default.dec|--no-echo-from 1|--manufacturer-code PIN2"
    "write.dec.no-echo-from-0|examples/default.dec|--no-echo-from 0|--manufacturer-code PIN2"
    "write.dec.vanish-after-0|examples/default.dec|--vanish-after 0|--manufacturer-code PIN2"
    "write.dec.silent|examples/default.dec|--silent|--manufacturer-code PIN2"
    "write.okt.silent|okt/valid-01.okt|--silent|--manufacturer-code PIN2"
    "write.vis.silent|examples/default.vis|--silent|--manufacturer-code PIN2"
    "write.dec.eight-char-version|examples/default.dec|--eight-char-version|--manufacturer-code PIN2"
    "write.vis.eight-char-version|examples/default.vis|--eight-char-version|--manufacturer-code PIN2"
    "write.dec.version-cut-0|examples/default.dec|--version-cut 0|--manufacturer-code PIN2"
    "write.dec.version-cut-1|examples/default.dec|--version-cut 1|--manufacturer-code PIN2"
    "write.okt.version-cut-2|okt/valid-01.okt|--version-cut 2|--manufacturer-code PIN2"
    "write.dec.wrong-code|examples/default.dec||--manufacturer-code XXXX"
    "write.okt.wrong-code|okt/valid-01.okt||--manufacturer-code pin2"
    "write.vis.wrong-code|examples/default.vis|--manufacturer-code ABCD|--manufacturer-code PIN2"
    "write.dec.no-code|examples/default.dec||"
    # No simulator: what is refused or fails before a packet goes out.
    "write.dec.no-such-port|examples/default.dec|none|--port no-such-port --manufacturer-code PIN2"
    "write.dec.com9-unmapped|examples/default.dec|none|--port COM9 --manufacturer-code PIN2"
    "write.dec.port-dev-null|examples/default.dec|none|--port /dev/null --manufacturer-code PIN2"
    "write.vis.field-check|vis/field-codes-16.vis|none|--port no-such-port --manufacturer-code PIN2"
    "write.dec.missing-file|dec/no-such-file.dec|none|--port no-such-port --manufacturer-code PIN2"
    "write.nok.not-selectable|nok/valid-01.nok|none|--port no-such-port --manufacturer-code PIN2"
    "write.mul.not-selectable|mul/valid-01.mul|none|--port no-such-port --manufacturer-code PIN2"
    "write.dec.code-too-short|examples/default.dec|none|--port no-such-port --manufacturer-code PI"
    "write.dec.code-not-alnum|examples/default.dec|none|--port no-such-port --manufacturer-code P-N2"
    "write.dec.series-0|examples/default.dec|none|--port no-such-port --manufacturer-code PIN2 --series 0"
    "write.dec.series-abc|examples/default.dec|none|--port no-such-port --manufacturer-code PIN2 --series abc"
    "write.dec.no-port|examples/default.dec|none|--manufacturer-code PIN2"
)

started=$(date +%s)

# The writes, JOBS at once, in the background while the other cases run.
run_writes() {
    local entry name file sim_options cli_options running=0
    trap 'kill $(jobs -p) 2>/dev/null; exit 1' TERM
    for entry in "${WRITES[@]}"; do
        IFS='|' read -r name file sim_options cli_options <<<"$entry"
        if ((running >= JOBS)); then
            wait -n || true
            running=$((running - 1))
        fi
        write_case "$name" "$file" "$sim_options" "$cli_options" &
        running=$((running + 1))
    done
    wait
}
run_writes &
writes_pid=$!
cd "$IN"

# Help, usage errors and unknown commands.
run_case usage.no-arguments
run_case usage.help --help
run_case usage.h -h
run_case usage.unknown-command bogus
run_case usage.command-in-capitals ENCODE examples/default.dec
run_case usage.unknown-option --bogus
run_case usage.double-dash -- encode examples/default.dec
for command in encode show frequency write history; do
    run_case "usage.$command.help" "$command" --help
    run_case "usage.$command.h" "$command" -h
    run_case "usage.$command.unknown-option" "$command" --bogus
done
run_case usage.encode.no-file encode
run_case usage.encode.two-files encode examples/default.dec examples/default.vis
run_case usage.show.no-file show
run_case usage.show.two-files show examples/default.dec examples/default.vis
run_case usage.show.double-dash show -- examples/default.dec
run_case usage.history.argument history extra
run_case usage.history.no-file-after-option history --history

# encode and show over every settings file, then over paths of other kinds.
for file in $(cd "$IN" && find examples dec okt vis nok mul -type f | LC_ALL=C sort); do
    base=${file//\//.}
    run_case "encode.$base" encode "$file"
    run_case "show.$base" show "$file"
done
for file in odd/directory.dec odd/fifo.dec odd/DEFAULT.DEC odd/default.Dec odd/default.txt \
    odd/default odd/default.dec.bak odd/.dec "odd/with space.dec" "odd/polski-żółw.dec" \
    odd/no-such-file.dec /dev/null; do
    base=$(printf '%s' "$file" | tr -c 'A-Za-z0-9.-' '_')
    run_case "encode.odd.$base" encode "$file"
    run_case "show.odd.$base" show "$file"
done

# frequency: texts in the band, at its edges and of other forms, with each kind of version.
FREQUENCIES=(148.0000 148.0001 150.0000 155.3000 160.1234 165.5555 170.0125 175.9999
    147.9999 176.0000 100.0000 999.9999 000.0000
    "" abc 150 150.00 150.000 150.00000 -1 " 150.0000" "150.0000 " "150,0000" 0150.000
    1500.0000 15a.0000 "150.0000
")
i=0
for text in "${FREQUENCIES[@]}"; do
    i=$((i + 1))
    base=$(printf '%02d-%s' "$i" "$text" | tr -c 'A-Za-z0-9.-' '_')
    run_case "frequency.$base" frequency -- "$text"
    for version in S1 S2 G; do
        run_case "frequency.$base.version-$version" frequency "$text" --version "$version"
    done
done
run_case frequency.without-double-dash frequency 155.3000
run_case frequency.version-first frequency --version S2 155.3000
run_case frequency.version-empty frequency 155.3000 --version ""
run_case frequency.version-XX frequency 155.3000 --version XX
run_case frequency.version-s1-lower frequency 155.3000 --version s1
run_case frequency.version-twice frequency 155.3000 --version S1 --version G
run_case frequency.usage.no-argument frequency
run_case frequency.usage.unknown-option frequency 155.3000 --bogus
run_case frequency.usage.version-without-value frequency 155.3000 --version
run_case frequency.usage.two-texts frequency 155.3000 160.0000
run_case frequency.usage.dash-text frequency -1
run_case frequency.usage.only-version frequency --version S1

# history over generated files and paths of other kinds.
for file in good empty crlf bom damaged many-damaged long-line no-final-newline fifo \
    directory no-such-file; do
    run_case "history.$file" history --history "history/$file.jsonl"
done
run_case history.dev-null history --history /dev/null

# The writes, then the history they left (in the cases' order).
offline_done=$(date +%s)
wait "$writes_pid"
for entry in "${WRITES[@]}"; do
    name=${entry%%|*}
    [[ -f $WORK/w/$name/history.jsonl ]] && cat "$WORK/w/$name/history.jsonl"
done >"$WORK/writes-history.jsonl"
CASE_PROFILE=timed run_case history.after-writes history --history "$WORK/writes-history.jsonl"

assemble_cases
normalise_cases

# The inputs the cases read, to tell a changed input from a changed program.
(cd "$IN" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum) >"$OUT_DIR/inputs.sha256"

echo "$(find "$OUT_DIR" -name '*.txt' | wc -l) cases in $OUT_DIR ($(($(date +%s) - started)) s;" \
    "the cases without a simulator took $((offline_done - started)) s beside the writes)"
