#!/usr/bin/env bash
# Runs the window on the simulated wheel base under Xvfb, on a private session bus where the
# AT-SPI bus and registry start on demand, and lets atspi-check.py read it as a screen reader
# does. The program runs from a folder of its own: its settings file lives beside it.
# Usage: check-atspi.sh <KarvoWheelConfig> <source dir>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
source=$2
for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh test)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "FAIL: python3-pyatspi is missing (scripts/deps.sh test)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/KarvoWheelConfig"
mkdir -m 700 "$work/runtime"
mkdir -p "$work/home"
ln -s "$source/themes" "$work/themes"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
cd "$work"
xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" \
  dbus-run-session -- /usr/bin/python3 "$here/atspi-check.py" "$work/KarvoWheelConfig"
