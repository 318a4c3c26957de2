#!/usr/bin/env bash
# The student closes the confirmation window with its close box instead of
# answering: the title screen takes a number again once the box has changed,
# and the exercise goes on from there.
#   confirmation_closed.sh KESTRAV ASSETS_DIR OUTPUT_DIR CLOSE_WINDOW
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or xdpyinfo is missing.
set -uo pipefail

KESTRAV=$1
ASSETS=$2
OUT=$3
CLOSE_WINDOW=$4
here=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$OUT"
source "$here/xsession.sh"
require_display_tools

start_display
start_kestrav "$KESTRAV" "$OUT/kestrav-confirmation-closed.log"

wait_title
enter_number 4321
wait_picture "$form4" 768 552 Form4_Image7 3 "the word no beside the round button"

"$CLOSE_WINDOW" "$form4" || fail "the close message could not be sent to window $form4"
wait_window_gone "$form4" 3
# The same number is not offered again while it stands in the box.
sleep 1
[ -z "$(windows_named Form4)" ] && kestrav_alive || fail "the confirmation came back, or kestrav ended, after its close box"

# A changed number is taken, confirmed again, and yes opens the data screen.
type_into "$form1" 610 502 "5"
form4=$(wait_new_window Form4 "$form4" 5 923x690) || exit 1
wait_picture "$form4" 768 520 Form4_Image8 3 "the word yes beside the round button"
click "$form4" 760 532
wait_new_window Form2 "" 5 912x663 >/dev/null || exit 1
wait_window_gone "$form4" 3
echo "PASS: after the close box the title screen took the changed number and the exercise went on"
