#!/usr/bin/env bash
# Installs the package for real, runs the launcher as an unprivileged user with a fresh home
# folder (off screen, on the simulated wheel base) and removes the package again. It changes the
# machine, so it runs only as root where KARVO_ALLOW_INSTALL_TEST=1 says that is allowed (CI's
# throwaway machine); elsewhere it is skipped.
# Usage: install-test.sh <file holding the package's path>
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || [ "${KARVO_ALLOW_INSTALL_TEST:-0}" != 1 ]; then
  echo "skipped: needs root and KARVO_ALLOW_INSTALL_TEST=1"
  exit 77
fi
package=$(readlink -f "$(cat "$1")")
user=karvo-install-test
work=$(mktemp -d)
chmod 755 "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cleanup() {
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq karvo-wheel-config >/dev/null 2>&1 || true
  if [ -n "${made_user:-}" ]; then userdel "$user" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if ! id "$user" >/dev/null 2>&1; then
  useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
  made_user=yes
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$package" >/dev/null ||
  { echo "apt-get could not install $package" >&2; exit 1; }
[ -f /usr/lib/udev/rules.d/70-karvo-wheel.rules ] || fail "udev rule not installed"

home="$work/home"
shots="$work/shots"
mkdir -m 700 "$home" "$work/runtime"
mkdir "$shots"
chown "$user:" "$home" "$shots" "$work/runtime"
# As the desktop menu starts it: in the home folder, found on PATH.
runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  XDG_RUNTIME_DIR="$work/runtime" KARVO_FAIL_ON_MESSAGE_BOX=1 \
  sh -c 'cd "$HOME" && exec karvo-wheel-config --simulate --screenshots "$1"' sh "$shots" \
  > "$work/stdout" 2> "$work/stderr" || fail "the program failed: $(cat "$work/stderr")"
grep -q 'Message box' "$work/stderr" && fail "an error box: $(cat "$work/stderr")"

# The tour runs on the simulated base: that copy keeps its settings beside the base's state.
state="$home/.local/state/karvo-wheel-config"
settings="$state/simulated/KarvoWheelConfig.ini"
grep -q 'ActiveProfile=0' "$settings" || fail "no settings in $settings"
[ "$(stat -c %U "$settings")" = "$user" ] || fail "settings not the user's"
grep -q 'Device found and connected\.' "$state/application.log" || fail "no application.log in $state"
[ "$(readlink "$state/themes")" = /usr/share/karvo-wheel-config/themes ] || fail "themes link"
[ ! -e /usr/lib/karvo-wheel-config/KarvoWheelConfig.ini ] || fail "settings written into the system folder"
# The tour ends with the tray menu: every page was drawn before it.
for shot in base-dark debug-light-small tray-menu; do
  [ -s "$shots/$shot.png" ] || fail "the window did not draw its pages ($shot.png missing)"
done
[ ! -e "$home/.config/karvo-wheel-config/KarvoWheelConfig.ini" ] || fail "the simulated copy wrote the real copy's settings"
(cd "$home" && find . -type f -o -type l | grep -vx './.local/state/karvo-wheel-config/simulated/wheel-base.state' |
  sort) > "$work/home-files"
printf '%s\n' ./.local/state/karvo-wheel-config/application.log ./.local/state/karvo-wheel-config/simulated/KarvoWheelConfig.ini \
  ./.local/state/karvo-wheel-config/themes | diff -u - "$work/home-files" || fail "unexpected files in the home folder"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq karvo-wheel-config >/dev/null || fail "removal"
[ ! -e /usr/bin/karvo-wheel-config ] && [ ! -e /usr/lib/udev/rules.d/70-karvo-wheel.rules ] || fail "files left after removal"

[ $failures -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "install test passed"
