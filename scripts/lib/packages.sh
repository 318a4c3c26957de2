# Shared by the project's scripts: installs the Debian packages a step needs,
# only when one is missing (apt-get update first), as root or through sudo.
#   ensure_packages PKG...
# KESTRAV_SKIP_PACKAGES=1 installs nothing: the missing packages are named and
# the script goes on (for machines whose packages are managed elsewhere).

# The fonts are the project's own (assets/fonts): no font package is needed.
# libglib2.0-dev: the real clock wakes the program through a GLib source of Qt's event loop.
kestrav_build_packages=(cmake ninja-build g++ qt6-base-dev libglib2.0-dev libjpeg-dev poppler-utils)
# The tests and benchmarks (BUILD_TESTING).
kestrav_test_packages=(libgtest-dev libgmock-dev libxcb-damage0-dev libxcb-composite0-dev)
# The accessibility run reads the program's accessibility tree over a private session bus.
kestrav_display_packages=(xvfb xdotool imagemagick x11-utils libx11-dev dbus at-spi2-core python3-pyatspi)
kestrav_sanitizer_packages=(clang libclang-rt-14-dev)
# The browser build: emscripten, the web fonts made from the shipped faces, a server.
# The browser tests and bench: Debian's chromium, driven by playwright-core from npm.
kestrav_browser_test_packages=(chromium nodejs)
kestrav_web_packages=(emscripten cmake ninja-build nodejs python3 python3-fonttools python3-brotli)
# The Debian package and its checks: CPack's dpkg-shlibdeps and file, the
# desktop's validators, lintian, and identify (imagemagick) for the icons.
kestrav_package_packages=(dpkg-dev file desktop-file-utils appstream lintian imagemagick)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        # Installed, not merely known: a removed package's leftover configuration
        # still has a status entry.
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" = installed ] || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "${KESTRAV_SKIP_PACKAGES:-0}" = 1 ]; then
        echo "KESTRAV_SKIP_PACKAGES=1: not installing ${missing[*]}" >&2
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Installing them needs root or sudo; install them yourself, or set KESTRAV_SKIP_PACKAGES=1 to go on without." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
