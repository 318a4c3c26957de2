#!/usr/bin/env bash
# The real program's command line without a display: --version and --help
# work, other options are refused with a message and status 2, and a display
# or platform that cannot be used is said plainly, with status 1, not an abort.
set -u
program=$1
version=$2
failures=0

expect() {  # expect STATUS PATTERN -- COMMAND...
    local status=$1 pattern=$2
    shift 3
    local output code
    output=$("$@" 2>&1)
    code=$?
    if [ "$code" -ne "$status" ] || ! grep -qF -- "$pattern" <<<"$output"; then
        echo "FAIL: $* -> status $code (want $status), output: $output (want '$pattern')"
        failures=$((failures + 1))
    fi
}

nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
expect 0 "kestrav $version" -- "${nodisplay[@]}" "$program" --version
expect 0 "--help" -- "${nodisplay[@]}" "$program" --help
expect 2 "unknown option '-stylesheet'" -- "${nodisplay[@]}" "$program" -stylesheet /dev/null
expect 2 "unknown option '-platform'" -- "${nodisplay[@]}" "$program" -platform offscreen
expect 1 "cannot open a window: no display" -- "${nodisplay[@]}" "$program"
expect 1 "cannot open a window" -- env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:7359 "$program"
expect 1 "cannot open a window" -- env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nonesuch "$program"

[ "$failures" -eq 0 ] && echo "command line: all cases pass"
exit $((failures > 0))
