#!/usr/bin/env bash
# `cmake --install` under a temporary prefix lays out the package's tree, and the launcher of that
# tree runs the program in the user's state folder: logs there, the theme pictures through a
# link that is mended when broken, no error box, nothing else in the home folder.
# Usage: check-launcher.sh <file holding the package's path> <package build dir>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/package-files.sh"
package=$(cat "$1")
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) > "$work/installed"
package_files "$package" > "$work/packaged"
diff -u "$work/packaged" "$work/installed" || fail "cmake --install and the package differ"

launcher="$prefix/bin/karvo-wheel-config"
themes="$prefix/share/karvo-wheel-config/themes"
home="$work/home"
mkdir -p "$home"
# The program as the desktop menu starts it: in the home folder, with a clean environment.
run() {
  (cd "$home" && env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
     XDG_RUNTIME_DIR="$work/runtime" KARVO_FAIL_ON_MESSAGE_BOX=1 "$@")
}
mkdir -m 700 "$work/runtime"

state="$home/.local/state/karvo-wheel-config"
run "$launcher" --simulate --screenshots "$work/shots" 2> "$work/stderr" || fail "program failed: $(cat "$work/stderr")"
grep -q 'Message box' "$work/stderr" && fail "an error box: $(cat "$work/stderr")"
grep -q 'Device found and connected\.' "$state/application.log" || fail "no application.log in $state"
[ "$(readlink "$state/themes")" = "$(readlink -f "$themes")" ] || fail "themes link: $(ls -l "$state")"
# The tour ends with the tray menu: every page was drawn before it.
for shot in base-dark debug-light-small tray-menu; do
  [ -s "$work/shots/$shot.png" ] || fail "the window did not draw its pages ($shot.png missing)"
done
[ "$(stat -c %a "$state")" = 700 ] || fail "state folder is not private"
# A writable prefix is a portable copy: the settings stay beside the program.
grep -q 'ActiveProfile=0' "$prefix/lib/karvo-wheel-config/KarvoWheelConfig.ini" || fail "settings beside the program"
# The home folder holds the state folder only (and the profiles the simulated wheel base
# stores, should it store any: they stand for the device's own memory).
(cd "$home" && find . -type f -o -type l | grep -vx './.local/share/Karvo/KarvoWheelConfig/simulated-wheel-base.state' |
  sort) > "$work/home-files"
printf '%s\n' ./.local/state/karvo-wheel-config/application.log ./.local/state/karvo-wheel-config/themes |
  diff -u - "$work/home-files" || fail "unexpected files in the home folder"

# A themes link that points nowhere is mended; a folder of the user's own is kept and completed.
rm "$state/themes" && ln -s /nonexistent "$state/themes"
run "$launcher" --help > /dev/null || fail "--help"
[ "$(readlink "$state/themes")" = "$(readlink -f "$themes")" ] || fail "dangling themes link not mended"
rm "$state/themes" && mkdir "$state/themes" && echo mine > "$state/themes/bg_dark.png"
run "$launcher" --help > /dev/null || fail "--help"
[ "$(cat "$state/themes/bg_dark.png")" = mine ] || fail "the user's own picture replaced"
[ "$(readlink "$state/themes/bg_light.png")" = "$(readlink -f "$themes")/bg_light.png" ] || fail "missing picture not linked"

# Started through a link or by a relative path, it finds the program all the same.
ln -s "$launcher" "$work/karvo-link"
# (The help goes to a file first: grep -q closing the pipe early would fail the pipeline.)
run "$work/karvo-link" --help > "$work/out" || fail "started through a link"
grep -q -- '--hidden' "$work/out" || fail "started through a link"
(cd "$prefix/bin" && env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen ./karvo-wheel-config --help) \
  > "$work/out" || fail "started by a relative path"
grep -q -- '--hidden' "$work/out" || fail "started by a relative path"

# A state folder that cannot be made: the launcher says why and runs the program where it is.
run env XDG_STATE_HOME=/dev/null/state "$launcher" --help > "$work/out" 2> "$work/stderr" || fail "--help without a state folder"
grep -q 'cannot use /dev/null/state/karvo-wheel-config as the working folder, staying in' "$work/stderr" ||
  fail "no reason given: $(cat "$work/stderr")"
grep -q -- '--hidden' "$work/out" || fail "the program did not run"

[ $failures -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "launcher checks passed"
