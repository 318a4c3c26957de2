#!/usr/bin/env bash
# The real program under Xvfb, driven as a student drives it: its CPU share on
# the title screen and during the first row's picture sequences, and its peak
# memory at the diagram screen against a bare Qt window holding the same
# pictures. Prints one "figure:" line each, with its ratio against its limit.
#   real_program.sh KESTRAV BARE_WINDOW ASSETS_DIR OUTPUT_DIR
set -uo pipefail

KESTRAV=$1
BARE=$2
ASSETS=$3
OUT=$4
NUMBER=1200
display_tests=$(cd "$(dirname "$0")/../tests/display" && pwd)

mkdir -p "$OUT"
source "$display_tests/xsession.sh"

# CPU time of a process so far, in clock ticks (utime + stime; the fields
# after the command name, which is in parentheses).
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# Percent of one core that process $1 uses over the next $2 seconds.
cpu_share() {
    local t0 t1 s0 s1
    t0=$(cpu_ticks "$1"); s0=$(date +%s.%N)
    sleep "$2"
    t1=$(cpu_ticks "$1"); s1=$(date +%s.%N)
    awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v a="$s0" -v b="$s1" 'BEGIN { printf "%.2f", 100 * t / hz / (b - a) }'
}

# report NAME VALUE UNIT LIMIT NOTE: the line kestrav-bench prints, for a figure kept at most LIMIT.
report() {
    awk -v n="$1" -v v="$2" -v u="$3" -v l="$4" -v note="$5" 'BEGIN {
        printf "figure: %-40s | %10.2f %-6s | limit <= %9.2f %-6s (%s) | ratio %6.3f | %s\n",
               n, v, u, l, u, note, v / l, (v <= l ? "ok" : "MISSED") }'
}

eval "$(awk -v number="$NUMBER" -f "$display_tests/answers.awk")"
start_display
start_kestrav "$KESTRAV" "$OUT/kestrav.log"

form1=$(wait_new_window Form1 "" 10 768x576) || exit 1
wait_picture "$form1" 360 480 Form1_Image3 5 "the title screen's number prompt"
sleep 2
report "CPU on the title screen, 20 s" "$(cpu_share "$KESTRAV_PID" 20)" "%" 1 "of one core; the animation repaints 320x240 px every 500 ms"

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
for row in $(seq 0 9); do
    y=$((192 + 32 * row))
    wait_picture "$form7" 16 "$y" "Form7_Image$((4 + row))" 3 "row $((row + 1))'s button"
    click "$form7" 60 $((y + 12))
    if [ "$row" -eq 0 ]; then
        # The first row's sequences run for 19.5 s; the share is taken over 18 s of them.
        report "CPU during the first row's sequences" "$(cpu_share "$KESTRAV_PID" 18)" "%" 3 \
            "of one core, 18 s; over the data and title screens"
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
