#!/usr/bin/env bash
# Two builds of the window side by side, in the same minutes: each build's window runs on the
# simulated base on a private session bus of its own (its own dbus-daemon, its own XDG folders
# and HOME, offscreen), both at once. ROUNDS rounds take turns between the builds (A B, then
# B A, ...); each turn times, from process start to exit,
#   `karvo-wheel --version`                  the companion's start alone (no bus, no base),
#   `karvo-wheel --simulate status`          the build's own companion against its own window,
#   `karvo-wheel --simulate profile load 1`  the same, a whole load through the window's queue,
# and, from one client that stays connected (bench_busping, a small Qt D-Bus program built in
# the newer tree; the same client asks both windows), PING_CALLS `Status` calls and PING_CALLS
# reads of the ActiveProfile property through org.freedesktop.DBus.Properties.Get, each from
# sending to answer. Medians (and n, the quartiles and the worst) per build and kind follow.
# Then, unless FLOOD_RUNS is 0, the flood of bench_busflood (built in the newer tree: CALLERS x
# CALLS reads and calibrations with a 300 ms deadline, Status every 20 ms beside them) against a
# freshly started window of each build in turn, A B A B for FLOOD_RUNS=2: the Status latency
# under the flood and the window's resident memory before and at its peak, each run's and all
# runs' Status calls pooled.
#
# Usage: scripts/ab-timing.sh OLD_BUILD_DIR NEW_BUILD_DIR [ROUNDS, default 20]
# Environment: PING_CALLS (default 10), FLOOD_RUNS (pairs, default 2), FLOOD_CALLERS (20),
# FLOOD_CALLS (500), FLOOD_LIMIT (seconds after which a flood stops waiting and prints what was
# answered by then, 120), BENCH_DIR (the build directory with bench_busping and bench_busflood,
# default NEW_BUILD_DIR).
# The builds should be Release builds without sanitizers (-DKARVO_BENCH=ON in BENCH_DIR).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 OLD_BUILD_DIR NEW_BUILD_DIR [ROUNDS]" >&2
  exit 2
fi
declare -A build source
build[A]=$(realpath "$1")
build[B]=$(realpath "$2")
rounds=${3:-20}
ping_calls=${PING_CALLS:-10}
flood_runs=${FLOOD_RUNS:-2}
flood_limit=${FLOOD_LIMIT:-120}
bench=$(realpath "${BENCH_DIR:-$2}")
for x in A B; do
  for f in src/app/KarvoWheelConfig src/cli/karvo-wheel; do
    [ -x "${build[$x]}/$f" ] || { echo "ab-timing: ${build[$x]}/$f is missing" >&2; exit 2; }
  done
  # The themes are read from the working folder; each window gets its own tree's.
  source[$x]=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "${build[$x]}/CMakeCache.txt")
  [ -d "${source[$x]}/themes" ] || { echo "ab-timing: no themes beside ${build[$x]}" >&2; exit 2; }
done
[ -x "$bench/bench/bench_busping" ] || { echo "ab-timing: $bench/bench/bench_busping is missing" >&2; exit 2; }

w=$(mktemp -d)
declare -A daemon window address
stop_window() {
  local x=$1
  if [ -n "${window[$x]:-}" ]; then
    kill "${window[$x]}" 2>/dev/null || true
    wait "${window[$x]}" 2>/dev/null || true
    window[$x]=
  fi
  if [ -n "${daemon[$x]:-}" ]; then
    kill "${daemon[$x]}" 2>/dev/null || true
    wait "${daemon[$x]}" 2>/dev/null || true
    daemon[$x]=
  fi
}
cleanup() {
  stop_window A
  stop_window B
  rm -rf "$w"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Build X's environment: its bus, folders and HOME, as arguments of env(1).
env_of() {
  local d=$w/$1
  E=(HOME="$d/home" XDG_CONFIG_HOME="$d/config" XDG_DATA_HOME="$d/data"
    XDG_STATE_HOME="$d/state" XDG_CACHE_HOME="$d/cache" XDG_RUNTIME_DIR="$d/runtime"
    DBUS_SESSION_BUS_ADDRESS="${address[$1]:-}" QT_QPA_PLATFORM=offscreen
    LANG=C.UTF-8 LANGUAGE= LC_ALL=)
}

# Runs a command in build X's environment.
in_env() {
  local x=$1
  shift
  env_of "$x"
  env "${E[@]}" "$@"
}

# Starts build X's bus and window in a fresh folder and waits until the window answers the
# companion's `status`.
start_window() {
  local x=$1
  local d=$w/$x
  rm -rf "$d"
  mkdir -p "$d"/{home,config,data,state,cache,runtime}
  chmod 700 "$d/runtime"
  cp -r "${source[$x]}/themes" "$d/"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$d/bus-address" \
    >/dev/null 2>&1 &
  daemon[$x]=$!
  for _ in $(seq 100); do
    [ -s "$d/bus-address" ] && break
    sleep 0.05
  done
  address[$x]=$(head -n1 "$d/bus-address")
  [ -n "${address[$x]}" ] || { echo "ab-timing: the bus of $x did not start" >&2; exit 1; }
  # The window writes application.log to its working folder. env execs the program, so $! is
  # the window's own pid.
  env_of "$x"
  env -C "$d" "${E[@]}" "${build[$x]}/src/app/KarvoWheelConfig" --simulate --stream off \
    >"$d/window.log" 2>&1 &
  window[$x]=$!
  for _ in $(seq 200); do
    if in_env "$x" "${build[$x]}/src/cli/karvo-wheel" --simulate status >/dev/null 2>&1 &&
      in_env "$x" gdbus introspect --session -d org.example.karvo.WheelConfig.Simulated \
        -o /org/example/karvo/WheelConfig >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  echo "ab-timing: the window of $x did not answer; its output:" >&2
  cat "$d/window.log" >&2
  exit 1
}

# One process, start to exit, in microseconds; a failure is counted under its kind.
times=$w/times.txt
: >"$times"
timed() {
  local x=$1 kind=$2
  shift 2
  local start end
  start=$(date +%s%N)
  if in_env "$x" "$@" >/dev/null 2>&1; then
    end=$(date +%s%N)
    echo "$x $kind $(((end - start) / 1000))" >>"$times"
  else
    echo "$x $kind-failed 0" >>"$times"
  fi
}

turn() {
  local x=$1 cli=${build[$1]}/src/cli/karvo-wheel
  timed "$x" cli_version "$cli" --version
  timed "$x" cli_status "$cli" --simulate status
  in_env "$x" "$bench/bench/bench_busping" "$ping_calls" ActiveProfile 2>>"$w/ping-errors.txt" |
    sed "s/^/$x bus_/" >>"$times" || echo "$x bus_ping-failed 0" >>"$times"
  timed "$x" cli_load "$cli" --simulate profile load 1
}

commit_of() { git -C "$1" rev-parse --short HEAD 2>/dev/null || echo "?"; }

echo "A: ${build[A]} (commit $(commit_of "${source[A]}"))"
echo "B: ${build[B]} (commit $(commit_of "${source[B]}"))"
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"

start_window A
start_window B
# One untimed turn each: the first load of a run reads more than the later ones.
turn A
turn B
: >"$times"
for i in $(seq "$rounds"); do
  if ((i % 2)); then
    turn A
    turn B
  else
    turn B
    turn A
  fi
done
echo "load average after the rounds: $(cut -d' ' -f1-3 /proc/loadavg)"
for x in A B; do
  echo "requests window $x logged: $(grep -c "Bus request" "$w/$x/application.log" 2>/dev/null || echo 0)"
done
stop_window A
stop_window B

# Median, quartiles, worst and n of one build's kind, in milliseconds.
summary() {
  grep "^$1 $2 " "$times" | awk '{print $3}' | sort -n |
    awk '{v[NR] = $1}
      function q(p,   i) { i = p * (NR - 1) + 1; return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
      END { if (NR == 0) { print "no runs"; exit }
            printf "median %8.2f ms  (quartiles %.2f to %.2f, worst %.2f, n=%d)", q(0.5) / 1000, q(0.25) / 1000, q(0.75) / 1000, v[NR] / 1000, NR }'
}
echo
printf '%-14s %-72s %s\n' "kind" "A (old)" "B (new)"
for kind in cli_version cli_status bus_status bus_property cli_load; do
  printf '%-14s %-72s %s\n' "$kind" "$(summary A $kind)" "$(summary B $kind)"
done
failed=$(grep -c -- "-failed " "$times" || true)
if [ "$failed" -gt 0 ]; then
  echo "failed runs: $(grep -- "-failed " "$times" | awk '{print $1, $2}' | sort | uniq -c | tr '\n' ';')"
  [ -s "$w/ping-errors.txt" ] && head -n5 "$w/ping-errors.txt"
fi

[ "$flood_runs" -gt 0 ] || exit 0
[ -x "$bench/bench/bench_busflood" ] || { echo "ab-timing: $bench/bench/bench_busflood is missing" >&2; exit 2; }
echo
echo "flood: ${FLOOD_CALLERS:-20} callers x ${FLOOD_CALLS:-500} calls, load average $(cut -d' ' -f1-3 /proc/loadavg)"
floods=$w/floods.txt
: >"$floods"
for run in $(seq "$flood_runs"); do
  for x in A B; do
    start_window "$x"
    sleep 1
    echo "-- $x, run $run"
    # bench_busflood stops by itself at the limit; timeout is only the net under it.
    in_env "$x" timeout $((flood_limit + 60)) "$bench/bench/bench_busflood" "${window[$x]}" \
      "${FLOOD_CALLERS:-20}" "${FLOOD_CALLS:-500}" "$flood_limit" >"$w/flood.txt" ||
      echo "bench_busflood ended with status $?"
    grep -v "^status samples:" "$w/flood.txt" || true
    {
      sed -n 's/^status samples://p' "$w/flood.txt" | tr ' ' '\n' | sed '/^$/d' |
        sed "s/^/$x flood_status /"
      sed -n 's/^window memory: \([0-9]*\) kB before, \([0-9]*\) kB at the peak.*/\1 \2/p' \
        "$w/flood.txt" | sed "s/^/$x flood_memory /"
      sed -n 's/^one Status call unanswered after \([0-9.]*\) ms/\1/p' "$w/flood.txt" |
        sed "s/^/$x flood_pending /"
      sed -n 's/^flood: .* calls in \([0-9.]*\) s:.*/\1/p' "$w/flood.txt" |
        sed "s/^/$x flood_seconds /"
    } >>"$floods"
    stop_window "$x"
  done
done
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "all flood runs pooled: Status latency, each flood's length, the window's memory (MiB):"
for x in A B; do
  grep "^$x flood_status " "$floods" | awk '{print $3}' | sort -n |
    awk -v x="$x" '{v[NR] = $1}
      function q(p,   i) { i = p * (NR - 1) + 1; return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
      END { if (NR == 0) { print x ": no Status answered"; exit }
            printf "%s: Status median %.1f ms, p99 %.1f ms, worst %.1f ms (n=%d)", x, q(0.5), q(0.99), v[NR], NR }'
  grep "^$x flood_pending " "$floods" |
    awk '{v = v sprintf(" %.0f", $3)} END {if (NR) printf "; %d Status calls unanswered at the end, after%s ms", NR, v}'
  grep "^$x flood_seconds " "$floods" |
    awk '{v = v sprintf(" %s", $3)} END {if (NR) printf "; floods answered in%s s", v}'
  grep "^$x flood_memory " "$floods" |
    awk '{v = v sprintf(" %.1f->%.1f", $3 / 1024, $4 / 1024)} END {print "; memory before->peak" v}'
done
