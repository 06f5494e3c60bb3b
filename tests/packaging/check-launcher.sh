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
# The tour runs on the simulated base: that copy's settings are in its own folder of the state
# folder, never beside the program (the real copy's file in a portable tree).
grep -q 'ActiveProfile=0' "$state/simulated/KarvoWheelConfig.ini" || fail "the simulated copy's settings"
[ ! -e "$prefix/lib/karvo-wheel-config/KarvoWheelConfig.ini" ] || fail "the simulated copy wrote the real copy's settings"
# The home folder holds the state folder only (and the profiles the simulated wheel base
# stores, should it store any: they stand for the device's own memory).
(cd "$home" && find . -type f -o -type l | grep -vx './.local/state/karvo-wheel-config/simulated/wheel-base.state' |
  sort) > "$work/home-files"
printf '%s\n' ./.local/state/karvo-wheel-config/application.log \
  ./.local/state/karvo-wheel-config/simulated/KarvoWheelConfig.ini ./.local/state/karvo-wheel-config/themes |
  diff -u - "$work/home-files" || fail "unexpected files in the home folder"

# From here on a stand-in program says where it runs and whether it could write its log there.
program="$prefix/lib/karvo-wheel-config/KarvoWheelConfig"
mv "$program" "$program.real"
printf '#!/bin/sh\npwd -P\n{ echo run >> application.log; } 2>/dev/null || echo "no log"\n' > "$program"
chmod 755 "$program"
runtime="$work/runtime/karvo-wheel-config"

# A themes link that points nowhere is mended; a folder of the user's own is kept and completed.
rm "$state/themes" && ln -s /nonexistent "$state/themes"
run "$launcher" > /dev/null || fail "the program failed"
[ "$(readlink "$state/themes")" = "$(readlink -f "$themes")" ] || fail "dangling themes link not mended"
rm "$state/themes" && mkdir "$state/themes" && echo mine > "$state/themes/bg_dark.png"
run "$launcher" > /dev/null || fail "the program failed"
[ "$(cat "$state/themes/bg_dark.png")" = mine ] || fail "the user's own picture replaced"
[ "$(readlink "$state/themes/bg_light.png")" = "$(readlink -f "$themes")/bg_light.png" ] || fail "missing picture not linked"

# A state folder that cannot be made: the launcher says why and runs the program in a folder of
# its own under the runtime folder.
run env XDG_STATE_HOME=/dev/null/state "$launcher" > "$work/out" 2> "$work/stderr" || fail "no state folder: the program failed"
grep -q "cannot use /dev/null/state/karvo-wheel-config as the working folder (mkdir: .*); logs go to $runtime\$" "$work/stderr" ||
  fail "no reason given: $(cat "$work/stderr")"
[ "$(head -n 1 "$work/out")" = "$runtime" ] || fail "no state folder: ran in $(cat "$work/out")"

# A state folder that others can write, or that belongs to another user, is not used: our log
# would be appended to a file of theirs. Logs go to a private folder under the runtime folder.
theirs="$work/theirs"
mkdir -p "$theirs/karvo-wheel-config"
for mode in 777 770 702 owner; do
  if [ "$mode" = owner ]; then
    # Only root can give a folder to another user; tests run as root in CI.
    [ "$(id -u)" = 0 ] || continue
    chmod 755 "$theirs/karvo-wheel-config"
    chown 65534 "$theirs/karvo-wheel-config"
    reason="it belongs to another user"
  else
    chmod "$mode" "$theirs/karvo-wheel-config"
    reason="its group or others can write it (mode $mode)"
  fi
  rm -rf "$runtime"
  run env XDG_STATE_HOME="$theirs" "$launcher" > "$work/out" 2> "$work/stderr" || fail "state $mode: the program failed"
  [ "$(cat "$work/stderr")" = "karvo-wheel-config: cannot use $theirs/karvo-wheel-config as the working folder ($reason); logs go to $runtime" ] ||
    fail "state $mode: $(cat "$work/stderr")"
  [ "$(cat "$work/out")" = "$runtime" ] || fail "state $mode: ran in $(cat "$work/out")"
  [ "$(stat -c %a "$runtime")" = 700 ] || fail "state $mode: runtime folder mode $(stat -c %a "$runtime")"
  [ "$(readlink "$runtime/themes")" = "$(readlink -f "$themes")" ] || fail "state $mode: no themes link in $runtime"
  [ -z "$(ls -A "$theirs/karvo-wheel-config")" ] || fail "state $mode: written into: $(ls -A "$theirs/karvo-wheel-config")"
done
chown "$(id -u)" "$theirs/karvo-wheel-config"
chmod 777 "$theirs/karvo-wheel-config"

# Neither folder usable: said so, and the program never runs in either.
rm -f "$runtime/application.log"
chmod 777 "$runtime"
for without in runtime-unsafe runtime-unset; do
  if [ "$without" = runtime-unset ]; then
    run env -u XDG_RUNTIME_DIR XDG_STATE_HOME="$theirs" "$launcher" > "$work/out" 2> "$work/stderr" || fail "$without: the program failed"
    expected="(its group or others can write it (mode 777)), and XDG_RUNTIME_DIR is not set; "
  else
    run env XDG_STATE_HOME="$theirs" "$launcher" > "$work/out" 2> "$work/stderr" || fail "$without: the program failed"
    expected="(its group or others can write it (mode 777)), nor $runtime (its group or others can write it (mode 777)); "
  fi
  grep -qF "karvo-wheel-config: cannot use $theirs/karvo-wheel-config as the working folder $expected" "$work/stderr" ||
    fail "$without: $(cat "$work/stderr")"
  ran_in=$(head -n 1 "$work/out")
  case "$ran_in" in "$theirs"*|"$runtime"*) fail "$without: ran in $ran_in" ;; esac
  [ -z "$(ls -A "$theirs/karvo-wheel-config")" ] || fail "$without: written into the state folder"
  [ ! -e "$runtime/application.log" ] || fail "$without: written into the runtime folder"
  # Where the installed data folder cannot be written, no log is kept at all; where it can
  # (root), a new private folder takes the logs.
  if [ -w "$prefix/share/karvo-wheel-config" ]; then
    grep -q "; logs go to $ran_in\$" "$work/stderr" || fail "$without: $(cat "$work/stderr")"
    [ "$(stat -c %a "$ran_in")" = 700 ] || fail "$without: $ran_in is not private"
    [ "$(stat -c %u "$ran_in")" = "$(id -u)" ] || fail "$without: $ran_in is not ours"
    rm -rf "$ran_in"
  else
    grep -q '; no logs are kept$' "$work/stderr" || fail "$without: $(cat "$work/stderr")"
    grep -qx 'no log' "$work/out" || fail "$without: a log was written in $ran_in"
  fi
done
mv "$program.real" "$program"

# Asked for its help or its version, neither the launcher nor the program writes anything: the
# home folder stays empty.
for arguments in --help --version -h -v "--simulate --help" "--version --hidden"; do
  rm -rf "$home" && mkdir "$home"
  # shellcheck disable=SC2086
  run "$launcher" $arguments > "$work/out" 2> "$work/stderr" || fail "$arguments: failed: $(cat "$work/stderr")"
  [ -s "$work/out" ] || fail "$arguments: nothing printed"
  [ -z "$(ls -A "$home")" ] || fail "$arguments: wrote $(cd "$home" && find . -mindepth 1)"
done

[ $failures -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "launcher checks passed"
