#!/usr/bin/env bash
# The student says no to the number shown: the start-again screen comes up,
# and two seconds later every window has closed and the program has ended.
#   start_again.sh KESTRAV ASSETS_DIR OUTPUT_DIR
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or xdpyinfo is missing.
set -uo pipefail

KESTRAV=$1
ASSETS=$2
OUT=$3
here=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$OUT"
source "$here/xsession.sh"
require_display_tools

start_display
start_kestrav "$KESTRAV" "$OUT/kestrav-start-again.log"

wait_title
enter_number 4321
wait_picture "$form4" 768 552 Form4_Image7 3 "the word no beside the round button"
click "$form4" 760 564
said_no=$(date +%s.%N)

form6=$(wait_new_window Form3 "" 3 912x683) || exit 1
wait_window_gone "$form4" 3
sleep 0.5
screenshot "$form6" start-again

# The program ends two seconds after the no, with every window closed.
for i in $(seq 40); do
    kestrav_alive || break
    sleep 0.1
done
kestrav_alive && fail "kestrav still running 4 s after no"
wait "$KESTRAV_PID"
status=$?
KESTRAV_PID=
ended=$(date +%s.%N)
[ "$status" -eq 0 ] || fail "kestrav ended with status $status (log: $OUT/kestrav-start-again.log)"
awk -v a="$said_no" -v b="$ended" 'BEGIN { exit !(b - a >= 1.9) }' || fail "kestrav ended less than 2 s after no"
for caption in Form1 Form3 Form4; do
    [ -z "$(windows_named "$caption")" ] || fail "window $caption still on screen after the end"
done
echo "PASS: the start-again screen ended the program $(awk -v a="$said_no" -v b="$ended" 'BEGIN { printf "%.1f", b - a }') s after no"
