#!/usr/bin/env bash
# The real program's command line without a display: --version, --help and
# --key work, other options are refused with a message and status 2, and a display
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
expect 0 "force P = m g R / r   exact 133.3333 N, accepted 133, 134" -- "${nodisplay[@]}" "$program" --key 1200
expect 0 "00,0,0,100,1,5,10,90,120,5,5,133.3333,133 134," -- "${nodisplay[@]}" "$program" --key all --format csv
expect 2 "does not take '12a4' as a student number" -- "${nodisplay[@]}" "$program" --key 12a4
expect 1 "cannot open a window: no display" -- "${nodisplay[@]}" "$program"
expect 1 "cannot open a window" -- env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:7359 "$program"
expect 1 "cannot open a window" -- env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nonesuch "$program"

[ "$failures" -eq 0 ] && echo "command line: all cases pass"
exit $((failures > 0))
