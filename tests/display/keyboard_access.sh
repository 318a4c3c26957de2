#!/usr/bin/env bash
# The whole exercise with the keyboard alone, its accessibility tree read over
# AT-SPI as a screen reader reads it: a private display, a private session bus
# with the accessibility bus on it, and the program with Qt's accessibility on.
#   keyboard_access.sh KESTRAV ASSETS_DIR OUTPUT_DIR
# Exits 77 (skipped) when Xvfb, xdotool, dbus-run-session or pyatspi is missing.
set -uo pipefail

KESTRAV=$1
OUT=$3
here=$(cd "$(dirname "$0")" && pwd)
NUMBER=1227

mkdir -p "$OUT"
source "$here/xsession.sh"
require_display_tools
# Debian's pyatspi is for Debian's own python3.
PYTHON=/usr/bin/python3
if ! command -v dbus-run-session >/dev/null || ! "$PYTHON" -c "import pyatspi" 2>/dev/null; then
    echo "SKIPPED: dbus-run-session or pyatspi missing (Debian: dbus, python3-pyatspi, at-spi2-core)"
    exit 77
fi

eval "$(awk -v number="$NUMBER" -f "$here/answers.awk")"
start_display

# The session bus starts the accessibility bus on demand; Qt's bridge is
# switched on for this run, as a desktop with a screen reader switches it on.
export KESTRAV OUT
# The script starts the program once its screen reader listens.
dbus-run-session -- "$PYTHON" "$here/keyboard_access.py" "$NUMBER" "$area" "$force" "$stress" "${elongations[@]}" \
    2>"$OUT/keyboard-access-bus.log"
status=$?
[ $status -eq 0 ] || { cat "$OUT/keyboard-access-bus.log" >&2; exit $status; }
