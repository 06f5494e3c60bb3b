#!/usr/bin/env bash
# Builds the program and saves a picture of every page in both themes, with the simulated wheel
# base streaming: base-dark.png, hardware-dark.png, debug-dark.png, games-dark.png,
# base-light.png, ... at the design size, and the same with "-small" (base-dark-small.png, ...)
# at the minimum window size; the Base page with a focused slider in both themes
# (slider-focus-dark.png, slider-focus-light.png); the File, Setup and tray menus;
# hardware-out-of-range.png shows the marks of values "Apply" refuses; apply-draft.png the
# bottom bar with a change not applied yet; simulation-menu.png the simulated base's faults.
# then help-*, preferences-*, about-*, and with the simulated base unplugged first-start-* and
# setup-check-* (this machine's setup) and setup-check-no-access-* (a base without the device
# access rule), in both themes; games-empty-* (the Games page without rules) and two-copies.png
# (the copy on the real base, on a fake backend, beside the simulated one).
# Usage: scripts/screenshots.sh [--lang CODE] [output directory]
# The tour is in English (the pictures in docs/screenshots, the default folder) or, with --lang,
# in one of the translated languages (default folder build-screenshots/screenshots-CODE), to
# check that every text fits.
# KARVO_BUILD_DIR picks the build directory (default build-screenshots, a release build).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
language=en
if [ "${1:-}" = "--lang" ]; then
  [ -n "${2:-}" ] || { echo "usage: $0 [--lang CODE] [output directory]" >&2; exit 2; }
  language=$2
  shift 2
fi
default_out=docs/screenshots
[ "$language" = en ] || default_out="build-screenshots/screenshots-$language"
out="$(realpath -m "${1:-$default_out}")"
build="${KARVO_BUILD_DIR:-build-screenshots}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARVO_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target KarvoWheelConfig
mkdir -p "$out"

# The tour runs on the simulated base, whose copy keeps its settings and state in the state
# folder: this run has a home of its own, so that nothing of a user's files is read or changed.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$build/src/app/KarvoWheelConfig" "$work/"
# A sanitizer build may be used; system libraries leak a little at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export XDG_DATA_HOME="$work/data"
export XDG_STATE_HOME="$work/state"    # the simulated copy's settings and saved profiles
export XDG_RUNTIME_DIR="$work/runtime"
# Never the session's bus: a copy of the program running there is left alone.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
# The Games page shows two sample rules, not the user's own.
export HOME="$work/home"               # so the Games page names its file as ~/.config/...
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_CONFIG_HOME/karvo-wheel-config"
cat >"$XDG_CONFIG_HOME/karvo-wheel-config/games.json" <<'JSON'
{"version": 1, "enabled": true, "defaultProfile": 1, "rules": [
  {"name": "Rally Championship", "executable": "rally.exe", "profile": 2},
  {"name": "Track Day", "steamAppId": 244210, "profile": 3}]}
JSON
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# The pictures never depend on the machine's language; numbers follow the C locale.
export LANGUAGE=en LC_ALL=C.UTF-8

# Theme pictures are looked up relative to the current directory: run from the repository root.
cd "$root"
if command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$work/KarvoWheelConfig" --lang "$language" \
    --screenshots "$out"
else
  echo "Xvfb not found: drawing off screen" >&2
  QT_QPA_PLATFORM=offscreen "$work/KarvoWheelConfig" --lang "$language" --screenshots "$out"
fi
ls -1 "$out"/*.png
