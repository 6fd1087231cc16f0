#!/bin/sh
# Installs the build into a temporary prefix and checks what a desktop needs: the executable,
# the desktop entry and the AppStream metadata (both validated, the metadata naming this
# version), and the icon theme entries; and that the engine's tool is a component of its own.
# The screenshot the metadata names is a file of the sources, at the size the metadata says.
# Exits 77 (skipped) when the validators are not installed.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR VERSION
set -eu
build=$1
source=$2
icons=$source/resources/icons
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
# The launcher shows that the game is starting, and the hand-over to a running copy ends it.
grep -qx "StartupNotify=true" "$desktop" || fail "the entry does not ask for startup notification"
# What a software centre shows beside the description: how the game is played, who makes it,
# where to report a bug and where the sources are.
for control in keyboard pointing; do
    grep -q "<control>$control</control>" "$metainfo" || fail "the metadata lacks <control>$control"
done
grep -q "<developer id=" "$metainfo" || fail "the metadata names no <developer>"
! grep -q "<developer_name>" "$metainfo" || fail "the metadata uses the deprecated <developer_name>"
for type in homepage bugtracker vcs-browser; do
    grep -q "<url type=\"$type\">https://" "$metainfo" || fail "the metadata has no https $type"
done

# PNG width and height: the big-endian numbers at bytes 16..23 (its IHDR chunk).
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'
}

# The screenshot: the source browser's address of a file of this version's sources that is
# there, with its true size.
image=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\(.*\)</image>.*|\1x\2 \3|p' "$metainfo")
[ -n "$image" ] || fail "the metadata names no source screenshot with its size"
shot_size=${image%% *}
shot_url=${image#* }
shot_path=${shot_url#*/raw/v$version/}
[ "$shot_path" != "$shot_url" ] || fail "the screenshot $shot_url is not a file of version $version's sources"
[ -f "$source/$shot_path" ] || fail "the screenshot $shot_url names $shot_path, which the sources lack"
[ "$(png_size "$source/$shot_path")" = "$shot_size" ] ||
    fail "the screenshot $shot_path is $(png_size "$source/$shot_path"), the metadata says $shot_size"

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
    dims=$(png_size "$icon")
    [ "$dims" = "${size}x${size}" ] || fail "$icon is $dims, not ${size}x${size}"
    found=$((found + 1))
done
[ "$found" -gt 0 ] || fail "no icons in $icons"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "scalable icon not installed"
echo "check-install: $found icon sizes, desktop entry and metadata valid"
