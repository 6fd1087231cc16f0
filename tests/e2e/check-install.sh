#!/bin/sh
# Installs the build into a temporary prefix and checks what a desktop needs: the executable,
# the desktop entry and the AppStream metadata (both validated, the metadata naming this
# version), and the icon theme entries; and that the engine's tool is a component of its own.
# Exits 77 (skipped) when the validators are not installed.
# Usage: check-install.sh BUILD_DIR ICON_SOURCE_DIR VERSION
set -eu
build=$1
icons=$2
version=$3
id=org.kelvaro.Kelvaro

fail() {
    echo "check-install: $*" >&2
    exit 1
}

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "check-install: skipped, $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

[ -x "$prefix/bin/kelvaro" ] || fail "bin/kelvaro not installed"
# The engine's tool comes only with its component, and that component holds nothing else.
[ ! -e "$prefix/bin/kelvaro-engine" ] || fail "a plain install also installed kelvaro-engine"
tool=$(mktemp -d)
trap 'rm -rf "$prefix" "$tool"' EXIT
cmake --install "$build" --prefix "$tool" --component kelvaro-engine >/dev/null ||
    fail "cmake --install --component kelvaro-engine failed"
[ "$(cd "$tool" && find . -type f)" = "./bin/kelvaro-engine" ] ||
    fail "the kelvaro-engine component is not bin/kelvaro-engine alone: $(cd "$tool" && find . -type f)"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "$id.desktop not installed"
[ -f "$metainfo" ] || fail "$id.metainfo.xml not installed"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
# The installed tree as a software centre reads it: metadata, the entry it launches, icons.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

# The entry starts the installed program and names the icon by the application id, the id
# the running window reports, so the desktop can match window, entry and icon.
grep -qx "Exec=kelvaro" "$desktop" || fail "Exec is not kelvaro"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the metadata's release is not version $version"

# Every icon drawn is installed into hicolor at its own size, under the application id.
found=0
for icon in "$icons"/kelvaro-*.png; do
    [ -e "$icon" ] || continue
    size=${icon##*/kelvaro-}
    size=${size%.png}
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] ||
        fail "icon ${size}x${size} not installed"
    cmp -s "$icon" "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ||
        fail "icon ${size}x${size} differs from $icon"
    # A PNG's width and height are the big-endian numbers at bytes 16..23 (its IHDR chunk).
    dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')
    [ "$dims" = "${size}x${size}" ] || fail "$icon is $dims, not ${size}x${size}"
    found=$((found + 1))
done
[ "$found" -gt 0 ] || fail "no icons in $icons"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "scalable icon not installed"
echo "check-install: $found icon sizes, desktop entry and metadata valid"
