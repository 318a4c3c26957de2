# A private X display and the hands and eyes of a student on it: finding
# windows, clicking and typing with xdotool, and looking at the screen with
# ImageMagick. Sourced by the display tests; every failure ends the test with
# a message that says what was expected on screen.
#
# Coordinates are pixels in a window's client area (15 twips to the pixel).
# Without a window manager a window has no frame, so a window grab is exactly
# the client area the program paints.

# Exits 77 (skipped) with a clear message when a tool the session needs is missing.
require_display_tools() {
    local missing=() tool
    for tool in Xvfb xdotool import compare xdpyinfo xwininfo; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "SKIPPED: ${missing[*]} not installed (Debian: xvfb xdotool imagemagick x11-utils)"
        exit 77
    fi
}

# The session's own processes; whatever is left of them goes when the script exits.
XVFB_PID=
KESTRAV_PID=
end_session() {
    [ -n "$KESTRAV_PID" ] && kill "$KESTRAV_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -f "$OUT/probe.png" "$OUT/expected.png"
}
trap end_session EXIT

kestrav_alive() { kill -0 "$KESTRAV_PID" 2>/dev/null; }

# Starts the program ($1) on the session's display, its output in $2.
start_kestrav() {
    unset WAYLAND_DISPLAY
    QT_QPA_PLATFORM=xcb "$1" >"$2" 2>&1 &
    KESTRAV_PID=$!
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on the first free display from :90 and exports DISPLAY.
start_display() {
    launch_xvfb "$OUT/xvfb.log"
    XVFB_PID=$LAUNCHED_XVFB_PID
    export DISPLAY=$LAUNCHED_DISPLAY
}

# Starts an Xvfb on the first free display from :90, its output in $1; sets
# LAUNCHED_DISPLAY and LAUNCHED_XVFB_PID (the caller ends it).
launch_xvfb() {
    local n log=$1
    for n in $(seq 90 119); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$log" 2>&1 &
        LAUNCHED_XVFB_PID=$!
        local i
        for i in $(seq 50); do
            if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
                LAUNCHED_DISPLAY=":$n"
                return 0
            fi
            kill -0 "$LAUNCHED_XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill "$LAUNCHED_XVFB_PID" 2>/dev/null
        wait "$LAUNCHED_XVFB_PID" 2>/dev/null
        LAUNCHED_XVFB_PID=
    done
    fail "no X display could be started on :90 to :119 (see $log)"
}

# The visible windows captioned exactly $1, one id a line.
windows_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# Waits up to $3 seconds for a visible window captioned $1 that is not among
# the ids in $2, checks its size against $4 (WxH) and prints its id.
wait_new_window() {
    local caption=$1 known=$2 timeout=$3 size=$4 deadline id
    deadline=$(($(date +%s) + timeout))
    while [ "$(date +%s)" -le "$deadline" ]; do
        for id in $(windows_named "$caption"); do
            case " $known " in *" $id "*) continue ;; esac
            local geometry
            geometry=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
            [ "$geometry" = "$size" ] || fail "window \"$caption\" is $geometry, not $size"
            echo "$id"
            return 0
        done
        kestrav_alive || fail "kestrav ended while waiting for window \"$caption\" (log: $OUT/kestrav.log)"
        sleep 0.2
    done
    fail "no new window \"$caption\" within $timeout s"
}

# Waits up to $2 seconds until window $1 is no longer on screen.
wait_window_gone() {
    local id=$1 timeout=$2 i
    for i in $(seq $((timeout * 5))); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.2
    done
    fail "window $id still on screen after $timeout s"
}

click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Clicks into a text box at ($2, $3), goes to the end of its text and types $4.
type_into() {
    click "$1" "$2" "$3"
    sleep 0.2
    xdotool key End
    xdotool type --delay 40 "$4"
}

screenshot() {
    import -window "$1" "$OUT/$2.png" || fail "screenshot $2 of window $1 failed"
}

# The root-mean-square difference (0 to 1) between the window's pixels at
# ($2, $3) and the picture file $4, over the picture's inside (its outer two
# pixels may carry a frame or a highlight drawn over it).
picture_difference() {
    local id=$1 x=$2 y=$3 file=$4 w h
    read -r w h < <(identify -format '%w %h' "$file")
    import -window "$id" -crop "$((w - 4))x$((h - 4))+$((x + 2))+$((y + 2))" +repage "$OUT/probe.png" 2>/dev/null
    convert "$file" -crop "$((w - 4))x$((h - 4))+2+2" +repage "$OUT/expected.png"
    compare -metric RMSE "$OUT/probe.png" "$OUT/expected.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# Whether window $1 shows the picture named $4 (a file of the assets) with its
# top-left corner at ($2, $3). JPEG decoders may differ by a shade, not more.
shows_picture() {
    local d
    d=$(picture_difference "$1" "$2" "$3" "$ASSETS/$4.jpg")
    [ -n "$d" ] && awk -v d="$d" 'BEGIN { exit !(d < 0.04) }'
}

# Waits up to $5 seconds for window $1 to show picture $4 at ($2, $3); $6 says
# what it means, for the failure message.
wait_picture() {
    local i
    for i in $(seq $((${5} * 5))); do
        shows_picture "$1" "$2" "$3" "$4" && return 0
        kestrav_alive || fail "kestrav ended while waiting for: $6 (log: $OUT/kestrav.log)"
        sleep 0.2
    done
    fail "$6: picture $4 not at ($2, $3) within $5 s (difference $(picture_difference "$1" "$2" "$3" "$ASSETS/$4.jpg"))"
}

# The colour of one pixel of window $1 as "r,g,b", 0 to 255 each.
pixel() {
    import -window "$1" -crop "1x1+$2+$3" +repage -depth 8 -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:
}

# The title screen come up with its number prompt: sets form1.
wait_title() {
    form1=$(wait_new_window Form1 "" 10 768x576) || exit 1
    wait_picture "$form1" 360 480 Form1_Image3 5 "the title screen's number prompt"
}

# The student number $1 typed into the title screen's box, and the
# confirmation window come up: sets form4.
enter_number() {
    type_into "$form1" 610 502 "$1"
    form4=$(wait_new_window Form4 "" 5 923x690) || exit 1
}

# The data screen (window $1) answered as a student does: the area, the force
# and the stress ($area, $force, $stress from answers.awk), each typed, checked
# at its own picture and marked correct, until the go-on picture shows.
answer_data_screen() {
    local form5=$1
    type_into "$form5" 322 321 "$area"
    wait_picture "$form5" 352 310 Form5_Image8 3 "the area's check picture"
    click "$form5" 392 323
    wait_picture "$form5" 368 336 Form5_Image6 3 "the area $area marked correct"
    type_into "$form5" 871 285 "$force"
    wait_picture "$form5" 832 299 Form5_Image9 3 "the force's check picture"
    click "$form5" 872 312
    wait_picture "$form5" 849 334 Form5_Image10 3 "the force $force marked correct"
    type_into "$form5" 332 626 "$stress"
    wait_picture "$form5" 360 616 Form5_Image16 3 "the stress's check picture"
    click "$form5" 400 629
    wait_picture "$form5" 312 592 Form5_Image17 3 "the stress $stress marked correct"
    wait_picture "$form5" 772 592 Form5_Image12 3 "the go-on picture"
}
