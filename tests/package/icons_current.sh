#!/usr/bin/env bash
# The icons in assets/icon are what tools/assetgen draws now: a change to the
# icon's drawing, or to the palette it shares with the pictures, shows here
# until the icons are redrawn (assetgen --icons assets/icon).
#   icons_current.sh ASSETGEN ICON_DIR OUTPUT_DIR
# Exits 77 (skipped) when ImageMagick's compare is missing.
set -uo pipefail
ASSETGEN=$1
ICONS=$2
OUT=$3

command -v compare >/dev/null || { echo "SKIPPED: compare not installed (Debian: imagemagick)"; exit 77; }
rm -rf "$OUT"
"$ASSETGEN" --icons "$OUT" >/dev/null || { echo "FAIL: assetgen --icons $OUT failed"; exit 1; }

status=0
for drawn in "$OUT"/kestrav-*.png; do
    name=$(basename "$drawn")
    if [ ! -f "$ICONS/$name" ]; then
        echo "FAIL: assetgen draws $name, which $ICONS lacks"; status=1; continue
    fi
    # Pixels that differ by more than a shade (alpha included).
    differing=$(compare -metric AE -fuzz 2% "$ICONS/$name" "$drawn" null: 2>&1)
    [ "$differing" = 0 ] || { echo "FAIL: $ICONS/$name differs from the drawing in $differing pixels"; status=1; }
done
for kept in "$ICONS"/kestrav-*.png; do
    [ -f "$OUT/$(basename "$kept")" ] || { echo "FAIL: $kept is no longer drawn"; status=1; }
done
[ $status -eq 0 ] && echo "PASS: $(ls "$OUT" | wc -l) icons match what assetgen draws"
[ $status -eq 0 ] || echo "Redraw them with: assetgen --icons $ICONS"
exit $status
