#!/usr/bin/env bash
# The real program under Xvfb, driven as a student drives it: its CPU on the
# title screen and during the first row's picture sequences, each against a
# reference run beside it at the same time, and its peak memory at the diagram
# screen against a bare Qt window holding the same pictures. Prints one
# "figure:" line each, with its ratio against its limit; the CPU shares of one
# core and the areas repainted follow as information. The program is run to
# the first row three times (RUNS), and each CPU figure is the run whose ratio
# is the median: one run's ratio moves by a fifth with what else the machine does.
#   real_program.sh KESTRAV BARE_WINDOW REPAINT_REFERENCE ASSETS_DIR OUTPUT_DIR
set -uo pipefail

KESTRAV=$1
BARE=$2
REFERENCE=$3
ASSETS=$4
OUT=$5
NUMBER=1200
RUNS=${KESTRAV_BENCH_RUNS:-3}
display_tests=$(cd "$(dirname "$0")/../tests/display" && pwd)

mkdir -p "$OUT"
source "$display_tests/xsession.sh"

# CPU time of a process so far, in nanoseconds: the sum over its threads of
# the scheduler's own count (clock ticks are too coarse for shares under 1 %).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }

# The reference (kestrav-repaint-reference) runs on a twin display, so that
# its windows neither cover the program's nor take its focus.
launch_xvfb "$OUT/xvfb-reference.log"
TWIN_XVFB_PID=$LAUNCHED_XVFB_PID
TWIN_DISPLAY=$LAUNCHED_DISPLAY
REFERENCE_PID=
stop_reference() {
    [ -n "$REFERENCE_PID" ] || return 0
    exec 3>&-  # the end of its input: it reports and quits
    wait "$REFERENCE_PID" 2>/dev/null
    REFERENCE_PID=
}
trap 'stop_reference; kill "$TWIN_XVFB_PID" 2>/dev/null; end_session' EXIT

# cpu_against_reference NAME SECONDS TIMERS NOTE: the program's CPU time over
# SECONDS against the reference's over the same span, started beside it. The
# reference repaints, in bare Qt windows, every area the program's visible
# windows repaint, at the wake-ups of timers of the intervals TIMERS (ms, the
# program's timers that run through the span), out of step with the program.
cpu_against_reference() {
    local name=$1 seconds=$2 timers=$3 note=$4 windows fifo="$OUT/reference.in" i
    windows=$(xdotool search --onlyvisible --pid "$KESTRAV_PID" 2>/dev/null | tr '\n' ' ')
    [ -n "$windows" ] || fail "$name: no window of the program on screen"
    rm -f "$fifo" && mkfifo "$fifo"
    DISPLAY=$TWIN_DISPLAY QT_QPA_PLATFORM=xcb "$REFERENCE" "$DISPLAY" "$timers" $windows \
        <"$fifo" >"$OUT/reference.out" 2>"$OUT/reference.log" &
    REFERENCE_PID=$!
    exec 3>"$fifo"
    for i in $(seq 50); do
        grep -q '^ready' "$OUT/reference.out" && break
        kill -0 "$REFERENCE_PID" 2>/dev/null || fail "$name: the reference ended (see $OUT/reference.log)"
        sleep 0.1
    done
    grep -q '^ready' "$OUT/reference.out" || fail "$name: the reference was not ready within 5 s"
    sleep 1  # the windows' first paint, on both sides, stays out of the span
    local p0 r0 s0 p1 r1 s1
    echo start >&3  # the reference counts the areas from here
    p0=$(cpu_ns "$KESTRAV_PID"); r0=$(cpu_ns "$REFERENCE_PID"); s0=$(date +%s.%N)
    sleep "$seconds"
    p1=$(cpu_ns "$KESTRAV_PID"); r1=$(cpu_ns "$REFERENCE_PID"); s1=$(date +%s.%N)
    stop_reference
    local program reference
    program=$(awk -v a="$p0" -v b="$p1" -v t0="$s0" -v t1="$s1" 'BEGIN { printf "%.3f", (b - a) / 1e7 / (t1 - t0) }')
    reference=$(awk -v a="$r0" -v b="$r1" -v t0="$s0" -v t1="$s1" 'BEGIN { printf "%.3f", (b - a) / 1e7 / (t1 - t0) }')
    # One line per run: ratio, the program's share, the reference's, the stated goal.
    echo "$(awk -v p="$program" -v r="$reference" 'BEGIN { printf "%.4f", p / r }') $program $reference $note" \
        >>"$OUT/$name.runs"
    sed -n 's/^window /  (information) areas the program repainted, window /p' "$OUT/reference.out" \
        >"$OUT/$name.areas"
}

# report_cpu NAME: the run whose ratio is the median, against 1.3 x its
# reference; the areas repainted are the last run's.
report_cpu() {
    local name=$1 ratio program reference note
    read -r ratio program reference note < <(sort -n "$OUT/$name.runs" | awk '{ l[NR] = $0 } END { print l[int((NR + 1) / 2)] }')
    report "$name" "$program" "%" "$(awk -v r="$reference" 'BEGIN { print 1.3 * r }')" \
        "1.3 x the reference beside it, $reference %; the median of $(wc -l <"$OUT/$name.runs") runs"
    echo "  (information) $name: $program % of one core (the stated goal: $note), reference $reference %;" \
        "the program against the reference in each run: $(awk '{ printf "%s%.2f", (NR > 1 ? ", " : ""), $1 }' "$OUT/$name.runs")"
    cat "$OUT/$name.areas"
}

# report NAME VALUE UNIT LIMIT NOTE: the line kestrav-bench prints, for a figure kept at most LIMIT.
report() {
    awk -v n="$1" -v v="$2" -v u="$3" -v l="$4" -v note="$5" 'BEGIN {
        printf "figure: %-40s | %10.2f %-6s | limit <= %9.2f %-6s (%s) | ratio %6.3f | %s\n",
               n, v, u, l, u, note, v / l, (v <= l ? "ok" : "MISSED") }'
}

eval "$(awk -v number="$NUMBER" -f "$display_tests/answers.awk")"
start_display
title="CPU on the title screen, 20 s"
first_row="CPU during the first row's sequences"
rm -f "$OUT"/*.runs "$OUT"/*.areas

# The program from its start to the first row's sequences, with both CPU
# figures taken on the way; the last run goes on to the diagram.
to_first_row() {
    start_kestrav "$KESTRAV" "$OUT/kestrav.log"
    form1=$(wait_new_window Form1 "" 10 768x576) || exit 1
    wait_picture "$form1" 360 480 Form1_Image3 5 "the title screen's number prompt"
    sleep 2
    # Its timers: the number's poll (200 ms) and the animation (500 ms).
    cpu_against_reference "$title" 20 200,500 "1 %"

    type_into "$form1" 610 502 "$NUMBER"
    form4=$(wait_new_window Form4 "" 5 923x690) || exit 1
    wait_picture "$form4" 768 520 Form4_Image8 3 "the word yes beside the round button"
    click "$form4" 760 532

    form5=$(wait_new_window Form2 "" 5 912x663) || exit 1
    wait_window_gone "$form4" 3
    answer_data_screen "$form5"
    data_windows=$(windows_named Form2 | tr '\n' ' ')
    click "$form5" 839 625

    form7=$(wait_new_window Form2 "$data_windows" 5 912x663) || exit 1
    wait_picture "$form7" 16 192 Form7_Image4 3 "row 1's button"
    click "$form7" 60 204
    # The first row's sequences run for 19.5 s; the share is taken over 16 s
    # of them, after the reference's start. The timers: the data screen's
    # poll (50 ms) and blink (500 ms), the title's animation (500 ms), the
    # measurement screen's poll (200 ms) and its sequence (500 ms).
    cpu_against_reference "$first_row" 16 50,500,500,200,500 "3 %"
}

for run in $(seq "$RUNS"); do
    to_first_row
    [ "$run" -eq "$RUNS" ] && break
    kill "$KESTRAV_PID" 2>/dev/null
    wait "$KESTRAV_PID" 2>/dev/null
    for _ in $(seq 50); do
        [ -z "$(xdotool search --name '^Form' 2>/dev/null)" ] && break
        sleep 0.1
    done
done
report_cpu "$title"
report_cpu "$first_row"

for row in $(seq 0 9); do
    y=$((192 + 32 * row))
    if [ "$row" -gt 0 ]; then
        wait_picture "$form7" 16 "$y" "Form7_Image$((4 + row))" 3 "row $((row + 1))'s button"
        click "$form7" 60 $((y + 12))
    fi
    wait_picture "$form7" 376 "$y" Form7_Image27 25 "row $((row + 1))'s check picture after the sequences"
    type_into "$form7" 328 $((y + 9)) "${elongations[row]}"
    click "$form7" 416 $((y + 13))
    wait_picture "$form7" 456 "$y" Form7_Image30 3 "row $((row + 1))'s elongation marked correct"
done

form8=$(wait_new_window Form2 "$data_windows $form7" 3 949x711) || exit 1
wait_picture "$form8" 770 532 Form8_Image6 3 "the finishing picture"
sleep 1
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$KESTRAV_PID/status")
click "$form8" 853 545
for _ in $(seq 25); do
    kestrav_alive || break
    sleep 0.2
done
kestrav_alive && fail "kestrav still running 5 s after the finishing picture was clicked"
KESTRAV_PID=

reference=$(QT_QPA_PLATFORM=xcb "$BARE" | head -1)
[ -n "$reference" ] || fail "the bare window printed no peak memory"
report "peak memory at the diagram screen" "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')" "MiB" \
    "$(awk -v k="$reference" 'BEGIN { print 1.3 * k / 1024 }')" \
    "1.3 x a bare Qt window with the same pictures decoded, $(awk -v k="$reference" 'BEGIN { printf "%.1f", k / 1024 }') MiB"
