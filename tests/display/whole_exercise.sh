#!/usr/bin/env bash
# The whole exercise on a real X display, done as a student does it: the
# student number, yes, the three answers on the data screen, ten readings
# in real time, the diagram with a point held down, the results page saved
# with Ctrl+S (read back with pdftotext), and the end. Each screen is
# photographed into the output folder.
#   whole_exercise.sh KESTRAV ASSETS_DIR OUTPUT_DIR [STUDENT_NUMBER]
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or xdpyinfo is missing.
set -uo pipefail

KESTRAV=$1
ASSETS=$2
OUT=$3
NUMBER=${4:-1200}
here=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$OUT"
source "$here/xsession.sh"
require_display_tools

# Sleeps until $1 seconds after the moment $2 (seconds since the epoch).
until_after() {
    sleep "$(awk -v t="$1" -v s="$2" -v now="$(date +%s.%N)" 'BEGIN { d = s + t - now; print (d > 0 ? d : 0) }')"
}

eval "$(awk -v number="$NUMBER" -f "$here/answers.awk")"
echo "student number $NUMBER: k1=$k1 K2=$K2 area $area, force $force, stress $stress, elongations ${elongations[*]}"

start_display
echo "display $DISPLAY"
start_kestrav "$KESTRAV" "$OUT/kestrav.log"
started=$(date +%s)

# Title screen: the prompt beside the number box, then the number.
wait_title
sleep 1
screenshot "$form1" title
enter_number "$NUMBER"

# Confirmation: the number comes back; yes.
wait_picture "$form4" 768 520 Form4_Image8 3 "the word yes beside the round button"
sleep 0.5
screenshot "$form4" confirmation
click "$form4" 760 532

# Data screen: area, force and stress, each checked at its own picture.
form5=$(wait_new_window Form2 "" 5 912x663) || exit 1
wait_window_gone "$form4" 3
answer_data_screen "$form5"
screenshot "$form5" data
data_windows=$(windows_named Form2 | tr '\n' ' ')
click "$form5" 839 625

# Measurement: ten rows, each row's button, the sequences in real time, the
# elongation typed and checked.
form7=$(wait_new_window Form2 "$data_windows" 5 912x663) || exit 1
for row in $(seq 0 9); do
    y=$((192 + 32 * row))
    wait_picture "$form7" 16 "$y" "Form7_Image$((4 + row))" 3 "row $((row + 1))'s button"
    click "$form7" 60 $((y + 12))
    clicked=$(date +%s.%N)
    if [ "$row" -eq 0 ]; then
        # Mounting 0 to 5.5 s, loading to 12 s, zeroing to 14 s, reading to 19.5 s.
        until_after 2.8 "$clicked" && screenshot "$form7" measurement-mounting
        until_after 8.8 "$clicked" && screenshot "$form7" measurement-loading
        until_after 13.0 "$clicked" && screenshot "$form7" measurement-zeroing
        until_after 16.8 "$clicked" && screenshot "$form7" measurement-reading
        least=19.4
    else
        [ "$row" -eq 6 ] && until_after 3 "$clicked" && screenshot "$form7" measurement-rows
        least=5.4
    fi
    wait_picture "$form7" 376 "$y" Form7_Image27 25 "row $((row + 1))'s check picture after the sequences"
    took=$(awk -v a="$clicked" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
    awk -v t="$took" -v l="$least" 'BEGIN { exit !(t >= l) }' ||
        fail "row $((row + 1))'s sequences took $took s, not at least $least s"
    echo "row $((row + 1)): sequences $took s, elongation ${elongations[row]}"
    type_into "$form7" 328 $((y + 9)) "${elongations[row]}"
    click "$form7" 416 $((y + 13))
    wait_picture "$form7" 456 "$y" Form7_Image30 3 "row $((row + 1))'s elongation ${elongations[row]} marked correct"
done

# Diagram: a row number held down fills its point; the finishing picture ends it all.
form8=$(wait_new_window Form2 "$data_windows $form7" 3 949x711) || exit 1
wait_picture "$form8" 770 532 Form8_Image6 3 "the finishing picture"
sleep 0.5
screenshot "$form8" diagram
held=9
point="${point_x[held]} ${point_y[held]}"
filled="192,192,255"
[ "$(pixel "$form8" $point)" != "$filled" ] || fail "point $((held + 1)) is filled before its row number is pressed"
xdotool mousemove --window "$form8" 650 $((257 + 24 * held)) mousedown 1
sleep 0.5
colour=$(pixel "$form8" $point)
screenshot "$form8" diagram-point
xdotool mouseup 1
[ "$colour" = "$filled" ] || fail "point $((held + 1)) at ($point) shows $colour while its row number is held, not $filled"
sleep 0.5
[ "$(pixel "$form8" $point)" != "$filled" ] || fail "point $((held + 1)) stays filled after the release"

# The results page: Ctrl+S on the diagram opens the save dialog, and the path
# typed there becomes a one-page PDF with the student's number and the table.
pdf="$OUT/results.pdf"
rm -f "$pdf"
click "$form8" 300 20
xdotool key ctrl+s
dialog=
for i in $(seq 25); do
    dialog=$(windows_named "Запазване на резултатите" | head -n 1)
    [ -n "$dialog" ] && break
    sleep 0.2
done
[ -n "$dialog" ] || fail "Ctrl+S on the diagram screen opened no save dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$pdf"
xdotool key Return
for i in $(seq 25); do
    [ -s "$pdf" ] && break
    sleep 0.2
done
[ -s "$pdf" ] || fail "the results page was not saved to $pdf"
wait_window_gone "$dialog" 5
pdftotext -layout "$pdf" - | grep -q "Факултетен номер: *$NUMBER" ||
    fail "the saved results page does not carry the student number $NUMBER"
pdfinfo "$pdf" | grep -q "^Pages: *1$" || fail "the saved results page is not one page"
kestrav_alive || fail "kestrav ended after saving the results page"

click "$form8" 853 545
for i in $(seq 25); do
    kestrav_alive || break
    sleep 0.2
done
kestrav_alive && fail "kestrav still running 5 s after the finishing picture was clicked"
wait "$KESTRAV_PID"
status=$?
[ "$status" -eq 0 ] || fail "kestrav ended with status $status (log: $OUT/kestrav.log)"
KESTRAV_PID=
echo "PASS: whole exercise for $NUMBER in $(($(date +%s) - started)) s; screenshots in $OUT"
