#!/usr/bin/env bash
# Checks a Debian package of the game as a user's machine would take it: lintian finds no
# error, dpkg installs it, the installed game starts (offscreen), keeps running and quits in
# order on SIGTERM, and dpkg removes it leaving none of its files behind.
# Needs root (or sudo) and lintian (scripts/install-deps --package).
# Usage: check-deb.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
name=$(dpkg-deb -f "$deb" Package)

fail() {
    echo "check-deb: $*" >&2
    exit 1
}

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps --package)"

echo "check-deb: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "check-deb: lintian"
lintian_status=0
report=$(lintian --fail-on error "$deb" 2>&1) || lintian_status=$?
grep -v "running with root privileges" <<<"$report" || true
[[ $lintian_status -eq 0 ]] || fail "lintian reports errors"

# One check at a time on this machine: they install and remove the same package.
exec 9>/tmp/kelvaro-check-deb.lock
flock 9

work=$(mktemp -d)
game=
cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    "${sudo[@]}" dpkg -r "$name" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
    echo "check-deb: $name was installed already; it is replaced and then removed"
fi
echo "check-deb: dpkg -i"
"${sudo[@]}" dpkg -i "$deb" >/dev/null || fail "dpkg -i failed"
dpkg-query -W -f='${Status}' "$name" | grep -q "install ok installed" || fail "not installed"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')
for f in $files; do
    [[ -e $f ]] || fail "$f is not there after the install"
done

program=$(dpkg -L "$name" | grep -E '/(bin|games)/kelvaro$' || true)
[[ -x $program ]] || fail "the package installs no kelvaro program"
echo "check-deb: $program starts offscreen"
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
# SIGTERM runs its orderly quit, which ends with status 0.
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
[[ $status -eq 0 ]] || fail "the game ended with status $status on SIGTERM: $(cat "$work/log")"

echo "check-deb: dpkg -r"
"${sudo[@]}" dpkg -r "$name" >/dev/null || fail "dpkg -r failed"
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "ok installed"; then
    fail "still installed after dpkg -r"
fi
for f in $files; do
    [[ ! -e $f ]] || fail "$f is left after the removal"
done
echo "check-deb: $(echo "$files" | wc -l) files installed, the game ran and quit on SIGTERM, all removed"
