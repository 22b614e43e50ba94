#!/bin/sh
# The browser page's committed app icons are the program icon as it stands,
# drawn again byte for byte: the block pattern lies on whole pixels at these
# sizes, so the renderer gives the same file every time.
#   web_icons_test.sh RENDER_TOOL ICON.svg ICONS_DIR
set -eu
render=$1 svg=$2 icons=$3
drawn=$(mktemp -d)
trap 'rm -rf "$drawn"' EXIT
found=0
for png in "$icons"/icon-*.png; do
    [ -f "$png" ] || break
    size=$(basename "$png" .png)
    size=${size#icon-}
    "$render" "$svg" "$size" "$drawn/icon-$size.png"
    cmp -s "$png" "$drawn/icon-$size.png" || {
        echo "web icons: $png is not $svg as it stands; run scripts/web-icons" >&2
        exit 1
    }
    found=$((found + 1))
done
[ "$found" -gt 0 ] || { echo "web icons: none in $icons" >&2; exit 1; }
