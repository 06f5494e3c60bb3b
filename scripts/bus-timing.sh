#!/usr/bin/env bash
# The companion through the window against the companion on a base of its own: a window on the
# simulated base runs on a private session bus; `status` and `profile load 1` take turns with
# their --direct runs, 20 rounds; the medians of process start to exit are printed.
# Usage: scripts/bus-timing.sh [build directory, default build-test]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${KARVO_BUS_TIMING_INNER:-}" ]; then
  KARVO_BUS_TIMING_INNER=1 exec dbus-run-session -- "$0" "$@"
fi
root=$(pwd)
b=$(realpath "${1:-build-test}")
w=$(mktemp -d); mkdir -p $w/runtime; chmod 700 $w/runtime
trap 'rm -rf "$w"' EXIT
cp "$b/src/app/KarvoWheelConfig" "$w/"; cp -r "$root/themes" "$w/"
export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$w/data XDG_CONFIG_HOME=$w/config XDG_RUNTIME_DIR=$w/runtime ASAN_OPTIONS=detect_leaks=0
cd $w
./KarvoWheelConfig --simulate --stream off > win.log 2>&1 &
sleep 6
cli=$b/src/cli/karvo-wheel
t() { local s=$(date +%s%N); "$@" >/dev/null 2>&1 || echo "fail: $*" >&2; echo $(( ($(date +%s%N)-s)/1000 )); }
for i in $(seq 20); do
  echo "bus_status $(t $cli --simulate status)"
  echo "direct_status $(t $cli --simulate --direct status)"
  echo "bus_load $(t $cli --simulate profile load 1)"
  echo "direct_load $(t $cli --simulate --direct profile load 1)"
done > times.txt
kill %1; wait || true
for k in bus_status direct_status bus_load direct_load; do
  grep "^$k " times.txt | awk '{print $2}' | sort -n | awk -v k=$k '{v[NR]=$1} END {printf "%s median %.1f ms (n=%d)\n", k, (NR%2? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)/1000, NR}'
done
echo "requests the window logged: $(grep -c "Bus request" application.log || true)"
