#!/usr/bin/env bash
# Installs the package into a minimal Debian system made with mmdebstrap (Debian 12 unless another
# release is named, from the archive the machine's apt uses) and starts both programs there: the
# window off screen on the simulated wheel base until it logs "Device found and connected.", and
# `karvo-wheel --simulate status`.
# A dependency the package does not declare is missing there, and the test fails.
# The tree is made in chroot mode, which needs root; it downloads the packages, so it runs where
# KARVO_ALLOW_INSTALL_TEST=1 says the machine may do so (CI); elsewhere it is skipped.
# Usage: minimal-system-test.sh <file holding the package's path> [<release codename>]
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || [ "${KARVO_ALLOW_INSTALL_TEST:-0}" != 1 ]; then
  echo "skipped: needs root and KARVO_ALLOW_INSTALL_TEST=1"
  exit 77
fi
command -v mmdebstrap >/dev/null || { echo "mmdebstrap is missing (scripts/deps.sh test installs it)" >&2; exit 1; }
package=$(readlink -f "$(cat "$1")")
[ -f "$package" ] || { echo "no package at $package" >&2; exit 1; }
suite=${2:-bookworm}

work=$(mktemp -d)
root="$work/root"
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The machine's own apt sources, so the tree comes from the same archive (or mirror) as the
# machine's packages (another release from the same mirrors); apt's settings for reaching it (a
# proxy) are passed on too.
sources=()
if [ "$suite" = bookworm ]; then
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$file" ] && sources+=("$file")
  done
  [ ${#sources[@]} -gt 0 ] || { echo "the machine's apt has no sources" >&2; exit 1; }
else
  "$(dirname "$(readlink -f "$0")")/../../scripts/debian-sources.sh" "$suite" > "$work/sources.list"
  sources=("$work/sources.list")
fi
apt-config dump 2>/dev/null | grep '^Acquire::' > "$work/acquire.conf" || true

# The package is installed with apt as a user would: apt fetches what it declares, no more.
mmdebstrap --mode=root --variant=apt --format=directory --quiet \
  --aptopt="$work/acquire.conf" \
  --customize-hook='mkdir -p "$1/tmp/karvo"' \
  --customize-hook="copy-in $package /tmp/karvo" \
  --customize-hook='chroot "$1" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends '"/tmp/karvo/${package##*/}" \
  "$suite" "$root" "${sources[@]}" > "$work/mmdebstrap.log" 2>&1 ||
  { cat "$work/mmdebstrap.log" >&2; echo "mmdebstrap could not make the tree with the package" >&2; exit 1; }

for fs in proc dev; do
  mount --bind "/$fs" "$root/$fs"
  mounted+=("$root/$fs")
done

# Every library the programs link is there.
missing=$(chroot "$root" sh -c 'ldd /usr/lib/karvo-wheel-config/KarvoWheelConfig /usr/bin/karvo-wheel' |
  grep 'not found' || true)
[ -z "$missing" ] || fail "libraries missing: $missing"
# Off screen needs no platform plugin of the desktop's; a desktop session does (X11 or Wayland).
[ -n "$(find "$root/usr/lib" -path '*/qt6/plugins/platforms/libqxcb.so' -print -quit)" ] ||
  fail "no X11 platform plugin for the window (qt6-qpa-plugins)"

# The window, as a user would start it, until the simulated base is connected.
run_in_tree() {
  chroot "$root" env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 XDG_RUNTIME_DIR=/tmp/karvo/runtime \
    QT_QPA_PLATFORM=offscreen KARVO_FAIL_ON_MESSAGE_BOX=1 "$@"
}
mkdir -p -m 700 "$root/tmp/karvo/runtime"
log="$root/root/.local/state/karvo-wheel-config/application.log"
# The shell writes its pid and execs the launcher, which execs the program: the pid is the
# program's, which is what is ended below (ending the chroot would leave the program running from
# a folder that is then deleted).
pidfile="$root/tmp/karvo/window.pid"
run_in_tree sh -c 'cd "$HOME" && echo $$ > /tmp/karvo/window.pid && exec karvo-wheel-config --simulate' \
  > "$work/window.out" 2>&1 &
window=$!
end_window() {
  local pid
  pid=$(cat "$pidfile" 2>/dev/null) || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.25
  done
  kill -KILL "$pid" 2>/dev/null || true
}
trap 'end_window; cleanup' EXIT
for _ in $(seq 1 120); do
  grep -q 'Device found and connected\.' "$log" 2>/dev/null && break
  kill -0 "$window" 2>/dev/null || break
  sleep 0.5
done
if grep -q 'Device found and connected\.' "$log" 2>/dev/null; then
  echo "the window found the simulated wheel base"
else
  fail "the window did not connect: $(cat "$work/window.out")"
fi
end_window
wait "$window" 2>/dev/null || true
if pid=$(cat "$pidfile" 2>/dev/null) && kill -0 "$pid" 2>/dev/null; then
  fail "the window (pid $pid) is still running"
fi

# The companion.
if status=$(run_in_tree karvo-wheel --simulate status 2>&1); then
  echo "$status"
else
  fail "karvo-wheel --simulate status: $status"
fi
# Help without a display, as in a bare terminal.
chroot "$root" env -i PATH=/usr/bin:/bin karvo-wheel-config --version > "$work/version" 2>&1 ||
  fail "karvo-wheel-config --version: $(cat "$work/version")"

[ $failures -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "minimal system test passed"
