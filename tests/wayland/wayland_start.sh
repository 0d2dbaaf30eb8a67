#!/usr/bin/env bash
# usage: wayland_start.sh PROGRAM SOURCE_FOLDER
# A pure Wayland session: headless weston, no X server (no DISPLAY). The program starts there on Qt's
# Wayland platform and stays; a second start finds it and ends at once with status 0.
# Run it under dbus-run-session for a session bus of its own.
set -euo pipefail
program=$1
source=$2
work=$(mktemp -d)
weston=
first=
cleanup() {
    local status=$?
    [ -n "$first" ] && kill "$first" 2>/dev/null && { wait "$first" 2>/dev/null || true; }
    [ -n "$weston" ] && kill "$weston" 2>/dev/null && { wait "$weston" 2>/dev/null || true; }
    rm -rf "$work"
    exit $status
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/weston.log" ] && sed 's/^/weston: /' "$work/weston.log" >&2
    exit 1
}

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/Zorvandel" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$source"/res/data/* "$XDG_DATA_HOME/Zorvandel/"
unset DISPLAY QT_QPA_PLATFORM
export WAYLAND_DISPLAY=wayland-zorvandel

command -v weston >/dev/null || fail "weston is missing (scripts/deps installs it)"
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start"

"$program" >"$work/first.out" 2>"$work/first.err" &
first=$!
# On Wayland: Qt's Wayland platform plugin loaded, its xcb one not; the main window announced.
on_wayland=0
for _ in $(seq 150); do
    kill -0 "$first" 2>/dev/null || { cat "$work/first.err" >&2; fail "the program ended"; }
    if grep -q 'platforms/libqwayland' "/proc/$first/maps" && ls "$XDG_RUNTIME_DIR" | grep -qv wayland; then
        on_wayland=1
        break
    fi
    sleep 0.1
done
[ $on_wayland = 1 ] || { cat "$work/first.err" >&2; fail "the program did not start on Wayland"; }
! grep -q 'platforms/libqxcb' "/proc/$first/maps" || fail "the program loaded the xcb platform"
sleep 1
kill -0 "$first" 2>/dev/null || fail "the program ended"

# The second start finds the first and ends.
start=$(date +%s%N)
status=0
timeout 20 "$program" >"$work/second.out" 2>"$work/second.err" || status=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ $status = 0 ] || { cat "$work/second.err" >&2; fail "the second start ended with status $status"; }
[ $elapsed -lt 10000 ] || fail "the second start took $elapsed ms"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
# Neither said anything on standard error (no missing platform plugin, no toolkit warnings).
[ ! -s "$work/second.err" ] || { cat "$work/second.err" >&2; fail "the second start wrote to stderr"; }
echo "started on Wayland; a second start ended after $elapsed ms"
