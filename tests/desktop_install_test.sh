#!/bin/sh
# Installs the build into a scratch root as a package would and checks what a
# desktop finds there: the program, its menu entry, its icons and its
# AppStream metadata, each valid for the tools that read them.
#   desktop_install_test.sh CMAKE BUILD_DIR APP_ID
set -eu
cmake=$1 build=$2 id=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/usr" >/dev/null

fail() {
    echo "desktop install: $*" >&2
    exit 1
}

share=$root/usr/share
entry=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
[ -x "$root/usr/bin/kalmoren" ] || fail "no program in usr/bin"
[ -x "$root/usr/bin/kalmoren-calc" ] || fail "no batch runner in usr/bin"
[ -f "$entry" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no AppStream metadata"
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$png" ] || fail "no $size px icon"
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$dims" = "${size}x$size" ] || fail "the $size px icon is $dims"
done

grep -qx 'Exec=kalmoren' "$entry" || fail "the entry does not start kalmoren"
grep -qx "Icon=$id" "$entry" || fail "the entry names another icon"
grep -qx 'Categories=Office;Finance;' "$entry" || fail "the entry is not under Office and Finance"
grep -q '^Name\[ja\]=' "$entry" || fail "the entry has no Japanese name"

appstreamcli validate --no-net "$metainfo"
# Reads the metadata with the entry and the icons beside it, as a software
# centre does.
appstreamcli validate-tree --no-net "$root"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$entry"
fi
echo "desktop install: all present and valid"
