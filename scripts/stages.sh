# Stage timing for the test scripts (sourced): `stage NAME COMMAND...` runs a stage and notes
# its wall time; `report_stages TITLE STATUS` prints each stage's time (the one running when the
# script stopped marked failed) and the whole, then exits with STATUS.
stages=()
began=$EPOCHREALTIME
stage_began=$began
current=
stage() {
    local name=$1
    shift
    stage_began=$EPOCHREALTIME
    current=$name
    "$@"
    stages+=("$(printf '%-18s %8s s' "$name" "$(elapsed "$stage_began")")")
    current=
}
elapsed() {
    local now=$EPOCHREALTIME
    awk -v a="$1" -v b="$now" 'BEGIN { printf "%.1f", b - a }'
}
report_stages() {
    [ -n "${current:-}" ] &&
        stages+=("$(printf '%-18s %8s s  (failed)' "$current" "$(elapsed "$stage_began")")")
    echo
    echo "$1"
    printf '  %s\n' "${stages[@]}"
    printf '  %-18s %8s s\n' "all" "$(elapsed "$began")"
    exit "$2"
}
