#!/usr/bin/env bash
# Checks a Debian package of the game without installing it, so that it leaves the machine's
# package database (and a contributor's installed copy of the game) alone: lintian finds no
# error; the package recommends Qt's translations and Wayland plugin, and every package it
# depends on is installed here; unpacked into a temporary folder (dpkg-deb -x) it holds every
# file it lists, its desktop entry and metadata validate, its manual page renders without a
# warning; and the unpacked game starts (offscreen), keeps running and quits in order on
# SIGTERM, writing its options. Needs lintian (scripts/install-deps --package); no root.
# Usage: check-deb.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
name=$(dpkg-deb -f "$deb" Package)

fail() {
    echo "check-deb: $*" >&2
    exit 1
}

command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps --package)"

# What the package database says of the package now; the same at the end, or the check
# touched it.
database_entry() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Version}\n' "$name" 2>/dev/null || echo "not known"
}
before=$(database_entry)

echo "check-deb: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "check-deb: lintian"
lintian_status=0
report=$(lintian --fail-on error "$deb" 2>&1) || lintian_status=$?
grep -v "running with root privileges" <<<"$report" || true
[[ $lintian_status -eq 0 ]] || fail "lintian reports errors"

echo "check-deb: dependencies"
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-translations-l10n qt6-wayland; do
    grep -qw "$wanted" <<<"$recommends" || fail "the package does not recommend $wanted"
done
# Each dependency, "name (op version)" with alternatives "a | b", is met by a package installed
# here, so the unpacked game runs on what the package would run on.
depends=$(dpkg-deb -f "$deb" Depends)
[[ -n $depends ]] || fail "the package names no dependencies"
met() {
    local name=$1 op=$2 version=$3 installed
    installed=$(dpkg-query -W -f='${db:Status-Abbrev}${Version}' "$name" 2>/dev/null) || return 1
    [[ $installed == ii* ]] || return 1
    [[ -z $op ]] || dpkg --compare-versions "${installed#ii }" "$op" "$version"
}
IFS=',' read -ra clauses <<<"$depends"
for clause in "${clauses[@]}"; do
    satisfied=false
    IFS='|' read -ra alternatives <<<"$clause"
    for alternative in "${alternatives[@]}"; do
        if [[ $alternative =~ ^[[:space:]]*([^[:space:](]+)[[:space:]]*(\(([<>=]+)[[:space:]]*([^)]+)\))? ]]; then
            if met "${BASH_REMATCH[1]%%:*}" "${BASH_REMATCH[3]}" "${BASH_REMATCH[4]}"; then
                satisfied=true
                break
            fi
        fi
    done
    $satisfied || fail "the dependency '${clause# }' is not met on this machine"
done

work=$(mktemp -d)
game=
cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "check-deb: dpkg-deb -x into $work/root"
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')
for f in $files; do
    [[ -e $root$f ]] || fail "$f is listed but not unpacked"
done
program=$root/usr/games/kelvaro
[[ -x $program ]] || fail "the package holds no /usr/games/kelvaro"

id=org.kelvaro.Kelvaro
desktop-file-validate "$root/usr/share/applications/$id.desktop" ||
    fail "desktop-file-validate rejects the packaged $id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "appstreamcli rejects the packaged $id.metainfo.xml"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 \
    "$root/usr/share/man/man6/kelvaro.6.gz" 2>&1 >/dev/null) || fail "man cannot render the manual page"
[[ -z $warnings ]] || fail "the manual page renders with warnings: $warnings"

[[ $("$program" --version) == "kelvaro $(dpkg-deb -f "$deb" Version)" ]] ||
    fail "the unpacked game's --version does not name the package's version"
echo "check-deb: the unpacked game starts offscreen"
mkdir -m 700 "$work/config" "$work/runtime" "$work/home"
env QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/log" 2>&1 &
game=$!
# Running: it has claimed its single launch (a socket in XDG_RUNTIME_DIR), which it does
# on the way to its main window, and it is still running a second later.
for _ in $(seq 100); do
    [[ -n $(find "$work/runtime" -type s) ]] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
[[ -n $(find "$work/runtime" -type s) ]] || fail "the game did not start: $(cat "$work/log")"
sleep 1
kill -0 "$game" 2>/dev/null || fail "the game ended at once: $(cat "$work/log")"
# SIGTERM runs its orderly quit, which writes the options and ends with status 0.
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[[ $status -eq 0 ]] || fail "the game ended with status $status on SIGTERM: $(cat "$work/log")"
grep -q '"Size"' "$work/config/Kelvaro_prefs" 2>/dev/null ||
    fail "the game's quit on SIGTERM wrote no options"

[[ $(database_entry) == "$before" ]] ||
    fail "the package database changed: '$before' before, '$(database_entry)' after"
echo "check-deb: $(echo "$files" | wc -l) files unpacked, the game ran and quit on SIGTERM, the package database untouched ($before)"
