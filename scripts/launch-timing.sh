#!/usr/bin/env bash
# Start-up time of the installed program against the build-tree one: from the start of the
# process to the line "Device found and connected." in application.log, on the simulated wheel
# base, off screen. The two are started in turn, each with a fresh home folder, and the medians
# printed in milliseconds.
# Usage: scripts/launch-timing.sh [runs, default 15] [launcher, default karvo-wheel-config]
#        [build-tree program, default build-package/src/app/KarvoWheelConfig]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
launcher=$(command -v "${2:-karvo-wheel-config}") || { echo "launcher not found: install the package" >&2; exit 1; }
program=$(readlink -f "${3:-build-package/src/app/KarvoWheelConfig}")
themes=$(readlink -f themes)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs "$@" in folder $1 with a fresh home, waits for the line in log file $2, prints the time.
time_to_connected() {
  local folder=$1 log=$2
  shift 2
  local start now pid
  start=$(date +%s%N)
  (cd "$folder" && exec "${as_user[@]}" env HOME="$work/home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
      KARVO_FAIL_ON_MESSAGE_BOX=1 "$@" --simulate >/dev/null 2>&1) &
  pid=$!
  until grep -qs 'Device found and connected\.' "$log"; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended early" >&2; exit 1; }
    sleep 0.002
  done
  now=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $(((now - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# As root, both run as nobody: root could write the settings into the installed program's folder.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 777 "$work"
fi
mkdir -m 777 "$work/runtime"
: > "$work/installed" && : > "$work/build-tree"
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/home" "$work/tree" && mkdir -m 777 -p "$work/home" "$work/tree"
  time_to_connected "$work/home" "$work/home/.local/state/karvo-wheel-config/application.log" "$launcher" >> "$work/installed"
  rm -rf "$work/home" && mkdir -m 777 -p "$work/home" && ln -s "$themes" "$work/tree/themes"
  # A copy of its own, so that its settings file beside it starts fresh each time.
  cp "$program" "$work/tree/KarvoWheelConfig"
  time_to_connected "$work/tree" "$work/tree/application.log" "$work/tree/KarvoWheelConfig" >> "$work/build-tree"
done
echo "runs: $runs"
echo "installed launcher: median $(median < "$work/installed") ms ($(sort -n "$work/installed" | tr '\n' ' '))"
echo "build-tree program: median $(median < "$work/build-tree") ms ($(sort -n "$work/build-tree" | tr '\n' ' '))"
