# Shared by the project's scripts: installs the Debian packages a step needs,
# only when one is missing (apt-get update first), as root or through sudo.
#   ensure_packages PKG...

kestrav_build_packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev
                        fonts-liberation2 fonts-liberation fonts-dejavu-core libjpeg-dev poppler-utils)
kestrav_display_packages=(xvfb xdotool imagemagick x11-utils libx11-dev)
kestrav_sanitizer_packages=(clang libclang-rt-14-dev)
# The browser build: emscripten, the web fonts made from Debian's faces, a server.
# The browser tests and bench: Debian's chromium, driven by playwright-core from npm.
kestrav_browser_test_packages=(chromium nodejs)
kestrav_web_packages=(emscripten cmake ninja-build nodejs python3 python3-fonttools python3-brotli fonts-liberation2)
# The Debian package and its checks: CPack's dpkg-shlibdeps and file, the
# desktop's validators, lintian, and identify (imagemagick) for the icons.
kestrav_package_packages=(dpkg-dev file desktop-file-utils appstream lintian imagemagick)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
