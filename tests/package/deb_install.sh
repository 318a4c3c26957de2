#!/usr/bin/env bash
# The Debian package as a lab administrator uses it: built by CPack, accepted
# by lintian, installed with dpkg, the exercise started from its menu entry
# (under Xvfb) to the title screen, and removed again with nothing left behind.
#   deb_install.sh BUILD_DIR APP_ID ASSETS_DIR OUTPUT_DIR CPACK
# Exits 77 (skipped) when not root, when a tool is missing, or when a kestrav
# package is installed already (the test never touches the machine's own).
set -uo pipefail
BUILD=$1
ID=$2
ASSETS=$3
OUT=$4
CPACK=$5
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIPPED: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root (run the tests as root, as CI does)"

rm -rf "$OUT"
mkdir -p "$OUT"
source "$here/../display/xsession.sh"
source "$here/../../scripts/lib/package_checks.sh"
require_display_tools
for tool in "${package_check_tools[@]}" dpkg file xprop; do
    command -v "$tool" >/dev/null ||
        skip "$tool not installed (Debian: dpkg-dev file desktop-file-utils appstream lintian imagemagick x11-utils)"
done
installed() { [ "$(dpkg-query -W -f '${db:Status-Status}' kestrav 2>/dev/null)" = installed ]; }
installed && skip "a kestrav package is installed on this machine already; remove it to run this test"

# Removes the package if this test installed it, whatever ended the test.
INSTALLED_HERE=
dpkg_retrying() {
    # Another apt or dpkg run holds the lock: wait for it, a minute at most.
    local i
    for i in $(seq 30); do
        dpkg "$@" >"$OUT/dpkg.log" 2>&1 && return 0
        grep -q 'lock' "$OUT/dpkg.log" || break
        sleep 2
    done
    cat "$OUT/dpkg.log"
    return 1
}
finish() {
    end_session
    [ -n "$INSTALLED_HERE" ] && dpkg --purge kestrav >/dev/null 2>&1
}
trap finish EXIT

# Build and look inside.
"$CPACK" --config "$BUILD/CPackConfig.cmake" -B "$OUT/packages" >"$OUT/cpack.log" 2>&1 ||
    fail "cpack failed (log: $OUT/cpack.log)"
deb=$(ls "$OUT"/packages/kestrav_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no kestrav_*.deb (log: $OUT/cpack.log)"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" ||
    fail "the package's Depends lacks the Qt libraries found by dpkg-shlibdeps: $depends"
dpkg-deb -x "$deb" "$OUT/contents"
check_installed_tree "$OUT/contents" /usr "$ID" || fail "the package's files are incomplete or invalid (see above)"
check_deb_with_lintian "$deb" || fail "lintian found errors in $deb"

# The package's own paths that are not on the machine before it.
dpkg-deb -c "$deb" | awk '{ sub(/^\./, "", $6); sub(/\/$/, "", $6); if ($6 != "") print $6 }' >"$OUT/paths"
while read -r path; do
    [ -e "$path" ] || echo "$path"
done <"$OUT/paths" >"$OUT/new-paths"

dpkg_retrying -i "$deb" || fail "dpkg -i $deb failed"
INSTALLED_HERE=1
installed || fail "dpkg -i ended but kestrav is not installed"

# The installed program tells its version without a display: the package's.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/kestrav --version 2>&1)
[ "$version" = "kestrav $(dpkg-deb -f "$deb" Version)" ] ||
    fail "kestrav --version says '$version', the package is $(dpkg-deb -f "$deb" Version)"

# Started as a menu does: the entry's Exec, looked up in the system's PATH.
entry=/usr/share/applications/$ID.desktop
[ -f "$entry" ] || fail "no menu entry $entry after installing"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
program=$(PATH=/usr/bin:/bin command -v "${exec_line%% *}")
[ "$program" = /usr/bin/kestrav ] || fail "the menu entry's Exec '$exec_line' is not the installed /usr/bin/kestrav"
start_display
start_kestrav "$program" "$OUT/kestrav.log"
form1=$(wait_new_window Form1 "" 10 768x576) || exit 1
wait_picture "$form1" 360 480 Form1_Image3 5 "the installed program's title screen"
screenshot "$form1" title
# A desktop matches the window to its menu entry (and icon) by its class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
# (xprop's output is read whole: grep -q leaving early would break its pipe.)
wm_class_prop=$(xprop -id "$form1" WM_CLASS)
grep -q "\"$wm_class\"" <<<"$wm_class_prop" ||
    fail "the window's $wm_class_prop lacks the menu entry's StartupWMClass $wm_class"
# Task bars that read the window's own icon find one.
grep -q 'Icon (16 x 16)' <<<"$(xprop -id "$form1" _NET_WM_ICON)" || fail "the title screen's window carries no icon"
end_session
KESTRAV_PID=
XVFB_PID=

# Removed, and nothing of it left.
dpkg_retrying --purge kestrav || fail "dpkg --purge kestrav failed"
INSTALLED_HERE=
installed && fail "kestrav still installed after dpkg --purge"
left=$(while read -r path; do [ -e "$path" ] && echo "$path"; done <"$OUT/new-paths")
[ -z "$left" ] || fail "left behind after removal: $left"
ls /var/lib/dpkg/info/kestrav.* >/dev/null 2>&1 && fail "dpkg's records of kestrav left behind"
echo "PASS: $(basename "$deb") built, lintian-clean, installed, started to its title screen" \
     "from the menu entry, and removed leaving nothing behind"
