#!/usr/bin/env bash
# `cmake --install` into a scratch folder puts the program, its menu entry,
# its icons and its metainfo under the prefix, and the validators accept them.
#   install_tree.sh BUILD_DIR APP_ID OUTPUT_DIR
# Exits 77 (skipped) when a validator is missing.
set -uo pipefail
BUILD=$1
ID=$2
OUT=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/package_checks.sh"

for tool in desktop-file-validate appstreamcli identify; do
    command -v "$tool" >/dev/null || {
        echo "SKIPPED: $tool not installed (Debian: desktop-file-utils appstream imagemagick)"
        exit 77
    }
done

# A prefix other than /usr, so nothing depends on where a distribution puts it.
prefix=/opt/kestrav
rm -rf "$OUT"
DESTDIR=$OUT cmake --install "$BUILD" --prefix "$prefix" >/dev/null || {
    echo "FAIL: cmake --install into $OUT$prefix failed"
    exit 1
}
check_installed_tree "$OUT" "$prefix" "$ID" || {
    echo "FAIL: the tree installed in $OUT$prefix is incomplete or invalid (see above)"
    exit 1
}
# Everything lies under the prefix; nothing is written elsewhere.
stray=$(find "$OUT" -mindepth 1 -not -path "$OUT/opt" -not -path "$OUT$prefix" -not -path "$OUT$prefix/*")
[ -z "$stray" ] || { echo "FAIL: installed outside the prefix: $stray"; exit 1; }
echo "PASS: program, menu entry, $(find "$OUT$prefix/share/icons" -name '*.png' | wc -l) icons and metainfo installed under $prefix"
