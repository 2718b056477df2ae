#!/usr/bin/env bash
# Runs screenreader.py against the program on a stack of its own: a virtual X
# display without a window manager, a private session bus and the AT-SPI
# accessibility bus and registry on it, as a screen reader on a Linux desktop
# has them. Nothing of a desktop session of the machine is used, and all of it
# ends with the test. Skipped (exit 77) where the packages are missing.
#   screen-reader.sh <program>
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/virtual-display.sh"
launcher=/usr/libexec/at-spi-bus-launcher
for needed in Xvfb xdotool xwd dbus-run-session "$launcher"; do
  command -v "$needed" >/dev/null ||
    { echo "$needed is missing (./scripts/install-missing installs it): skipped"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "pyatspi is missing (python3-pyatspi): skipped"; exit 77; }

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own.
start_virtual_display "$work"

mkdir -m 700 "$work/runtime"
# dbus-run-session makes the session bus and ends it, and what it started,
# with the test.
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY \
  DISPLAY=":$(<"$work/display")" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 \
  dbus-run-session -- /usr/bin/python3 "$here/screenreader.py" "$launcher" "$program" 2>&1 |
  grep --line-buffered -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon is running'
