# Checks of an installed tree of the exercise, shared by scripts/package and
# the package tests. Each prints what is wrong and returns non-zero.
#   check_installed_tree ROOT PREFIX APP_ID
#       ROOT/PREFIX holds bin/kestrav, its manual page, the menu entry, every
#       hicolor icon at its size and the metainfo; the desktop's own
#       validators accept them.
#   check_deb_with_lintian DEB
#       lintian finds no error in the package (warnings are printed).

package_check_tools=(desktop-file-validate appstreamcli identify lintian dpkg-deb)

check_installed_tree() {
    local root=$1 prefix=$2 id=$3 ok=0
    local dir=$root$prefix
    [ -x "$dir/bin/kestrav" ] || { echo "missing program $prefix/bin/kestrav"; ok=1; }
    [ -f "$dir/share/man/man1/kestrav.1.gz" ] || { echo "missing manual page $prefix/share/man/man1/kestrav.1.gz"; ok=1; }

    local entry=$dir/share/applications/$id.desktop
    if [ -f "$entry" ]; then
        desktop-file-validate "$entry" || ok=1
        grep -q "^Icon=$id\$" "$entry" || { echo "$entry: Icon is not $id"; ok=1; }
        grep -q '^Name\[bg\]=' "$entry" || { echo "$entry: no Bulgarian name"; ok=1; }
        grep -q '^Comment\[bg\]=' "$entry" || { echo "$entry: no Bulgarian comment"; ok=1; }
    else
        echo "missing menu entry $prefix/share/applications/$id.desktop"; ok=1
    fi

    local metainfo=$dir/share/metainfo/$id.metainfo.xml
    if [ -f "$metainfo" ]; then
        appstreamcli validate --no-net "$metainfo" || ok=1
    else
        echo "missing metainfo $prefix/share/metainfo/$id.metainfo.xml"; ok=1
    fi

    # The sizes a menu, a panel and a software centre look up.
    local size icon actual
    for size in 16 22 24 32 48 64 128 256 512; do
        icon=$dir/share/icons/hicolor/${size}x$size/apps/$id.png
        if [ ! -f "$icon" ]; then
            echo "missing icon $prefix/share/icons/hicolor/${size}x$size/apps/$id.png"; ok=1; continue
        fi
        actual=$(identify -format '%wx%h %A' "$icon" 2>&1)
        case $actual in
            "${size}x$size Blend" | "${size}x$size True") ;;
            *) echo "icon ${size}x$size is '$actual', not ${size}x$size with transparency"; ok=1 ;;
        esac
    done
    return $ok
}

check_deb_with_lintian() {
    # lintian exits non-zero on errors only; it warns against running as root.
    local status=0 report
    report=$(lintian --fail-on error "$1" 2>&1) || status=$?
    grep -v 'running with root privileges is not recommended' <<<"$report" || true
    return $status
}
