#!/usr/bin/env bash
# The window's bus service under a flood: a window on the simulated base runs on a private
# session bus, bench_busflood sends CALLERS x CALLS requests with short deadlines and measures
# Status beside them and the window's memory.
# Usage: scripts/bus-flood.sh [bench build directory, default build-bench] [CALLERS] [CALLS]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${KARVO_BUS_FLOOD_INNER:-}" ]; then
  KARVO_BUS_FLOOD_INNER=1 exec dbus-run-session -- "$0" "$@"
fi
root=$(pwd)
b=$(realpath "${1:-build-bench}")
w=$(mktemp -d); mkdir -p "$w/runtime"; chmod 700 "$w/runtime"
trap 'kill "$window" 2>/dev/null || true; wait 2>/dev/null || true; cp "$w/window.log" /tmp/bus-flood-window.log 2>/dev/null || true; rm -rf "$w"' EXIT
cp -r "$root/themes" "$w/"
export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$w/data XDG_CONFIG_HOME=$w/config \
       XDG_STATE_HOME=$w/state XDG_RUNTIME_DIR=$w/runtime ASAN_OPTIONS=detect_leaks=0
cd "$w"
"$b/src/app/KarvoWheelConfig" --simulate --stream off > window.log 2>&1 &
window=$!
for _ in $(seq 100); do
  gdbus introspect --session -d org.example.karvo.WheelConfig.Simulated \
    -o /org/example/karvo/WheelConfig >/dev/null 2>&1 && break
  sleep 0.1
done
"$b/bench/bench_busflood" "$window" "${2:-20}" "${3:-500}"
