#!/usr/bin/env bash
# usage: desktop_session.sh [--openbox] [--screen WxHxD] -- COMMAND [ARGUMENTS...]
# Runs COMMAND on an X server of its own (Xvfb on the first free display number, so that tests run side
# by side never share one), under the openbox window manager when asked, and ends both afterwards.
# Run it under dbus-run-session for a session bus of its own.
set -euo pipefail
wm=0
screen=1280x1024x24
while [ $# -gt 0 ]; do
    case $1 in
        --openbox) wm=1; shift ;;
        --screen) screen=$2; shift 2 ;;
        --) shift; break ;;
        *) echo "desktop_session.sh: unknown option $1" >&2; exit 64 ;;
    esac
done
work=$(mktemp -d)
xvfb=
openbox=
cleanup() {
    local status=$?
    [ -n "$openbox" ] && kill "$openbox" 2>/dev/null && { wait "$openbox" 2>/dev/null || true; }
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && { wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$work"
    exit $status
}
trap cleanup EXIT
# Xvfb writes the display number it took, once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
read -r -t 20 number <"$work/display" || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
unset WAYLAND_DISPLAY
if [ $wm = 1 ]; then
    # A configuration of its own: none of the user's, no desktop switching or session.
    cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
XML
    openbox --sm-disable --config-file "$work/rc.xml" 2>"$work/openbox.log" &
    openbox=$!
    # Running once it names its check window on the root.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { cat "$work/openbox.log" >&2; exit 1; }
fi
status=0
"$@" || status=$?
exit $status
