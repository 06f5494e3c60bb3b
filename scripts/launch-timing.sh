#!/usr/bin/env bash
# Start-up time of the installed program against the build-tree one: from the start of the
# process to the line "Device found and connected." in application.log, on the simulated wheel
# base, off screen, timed by bench_startup --process. The two take turns, a few runs each, in the
# same minutes; the medians of all runs are printed in milliseconds.
# Usage: scripts/launch-timing.sh [rounds, default 5] [launcher, default karvo-wheel-config]
#        [build-tree program, default build-package/src/app/KarvoWheelConfig]
# BENCH_STARTUP names the bench_startup program (default build-g/bench/bench_startup, which
# scripts/bench.sh builds).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
launcher=$(command -v "${2:-karvo-wheel-config}") || { echo "launcher not found: install the package" >&2; exit 1; }
program=$(readlink -f "${3:-build-package/src/app/KarvoWheelConfig}")
bench=$(readlink -f "${BENCH_STARTUP:-build-g/bench/bench_startup}")
[ -x "$bench" ] || { echo "no bench_startup at $bench" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 1777 "$work"

# As root, both run as nobody: root may write into the installed program's folder, a user may not.
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

runs() {  # prints the time of each run of "$1", one a line
  "${as_user[@]}" env HOME="$work" TMPDIR="$work" XDG_RUNTIME_DIR= \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" QT_QPA_PLATFORM=offscreen "$bench" --process "$1" --runs 5 2>> "$work/stderr" |
    sed -n 's/.*application.log after \([0-9.]*\) ms.*/\1/p'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A run that does not connect fails its pipeline: say why before the folder is cleaned up.
failed() { echo "a $1 run did not connect:" >&2; tail -n 5 "$work/stderr" >&2; exit 1; }
for ((i = 0; i < rounds; i++)); do
  runs "$launcher" >> "$work/installed" || failed installed
  runs "$program" >> "$work/build-tree" || failed build-tree
done
for kind in installed build-tree; do
  [ -s "$work/$kind" ] || failed "$kind"
done
echo "installed launcher: median $(median < "$work/installed") ms of $(wc -l < "$work/installed") runs"
echo "build-tree program: median $(median < "$work/build-tree") ms of $(wc -l < "$work/build-tree") runs"
