#!/usr/bin/env bash
# Checks the package: its file list, lintian (no errors), the desktop entry, the AppStream
# metadata, the udev rule, the manual pages, the dependencies and the maintainer scripts.
# Usage: check-package.sh <file holding the package's path>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
. "$here/package-files.sh"
package=$(cat "$1")
# A missing tool would pass its check unseen (lintian's errors are read from its output).
for tool in lintian desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh test)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# File list: every file of ours, the companion's included, nothing else.
package_files "$package" > "$work/files"
for file in "${required_files[@]}"; do
  grep -qxF "$file" "$work/files" || fail "missing /usr/$file"
done
while read -r file; do
  known=no
  for expected in "${required_files[@]}"; do
    [ "$file" = "$expected" ] && known=yes
  done
  [ $known = yes ] || fail "unexpected file /usr/$file"
done < "$work/files"

# Lintian: errors fail, warnings are listed.
lintian --tag-display-limit 0 "$package" > "$work/lintian" 2>&1 || true
grep '^W:' "$work/lintian" | sed 's/^/lintian warning: /' || true
if grep -q '^E:' "$work/lintian"; then
  grep '^E:' "$work/lintian" >&2
  fail "lintian reports errors"
fi

dpkg-deb -x "$package" "$work/root"
dpkg-deb -e "$package" "$work/control"
usr="$work/root/usr"

# One application ID names the desktop entry, the AppStream component and the icon.
id=org.example.karvo.WheelConfig
entry="$usr/share/applications/$id.desktop"
simulated="$usr/share/applications/$id.Simulated.desktop"
desktop-file-validate "$entry" || fail "desktop entry"
grep -qx 'Exec=karvo-wheel-config' "$entry" || fail "desktop entry's Exec"
grep -qx "Icon=$id" "$entry" || fail "desktop entry's Icon"
grep -qx "StartupWMClass=$id" "$entry" || fail "desktop entry's window class"
grep -qx 'Exec=karvo-wheel-config --simulate' "$entry" ||
  fail "desktop entry's action with the simulated wheel base"
# The simulated copy's own entry: never in the menu, its own window class.
desktop-file-validate "$simulated" || fail "simulated copy's desktop entry"
grep -qx 'NoDisplay=true' "$simulated" || fail "simulated copy's entry is shown in the menu"
grep -qx "StartupWMClass=$id.Simulated" "$simulated" || fail "simulated copy's window class"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "AppStream metadata"
grep -qF "<id>$id</id>" "$usr/share/metainfo/$id.metainfo.xml" || fail "AppStream ID"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" ||
  fail "AppStream launchable"
for part in '<description>' '<screenshot type="default">' '<release version="'; do
  grep -qF "$part" "$usr/share/metainfo/org.example.karvo.WheelConfig.metainfo.xml" || fail "AppStream metadata lacks $part"
done

# The privileged step: the polkit action names the installed script and the rule it installs.
policy="$usr/share/polkit-1/actions/$id.policy"
helper=/usr/lib/karvo-wheel-config/install-device-access-rule
[ -x "$work/root$helper" ] || fail "installation script missing or not executable"
grep -qF "<annotate key=\"org.freedesktop.policykit.exec.path\">$helper</annotate>" "$policy" ||
  fail "polkit action does not name $helper"
grep -qF '/etc/udev/rules.d/70-karvo-wheel.rules' "$policy" || fail "polkit message does not name the rule"
if command -v xmllint >/dev/null 2>&1; then
  xmllint --noout "$policy" || fail "polkit action is not well-formed"
fi

rule="$usr/lib/udev/rules.d/70-karvo-wheel.rules"
grep -q 'TAG+="uaccess"' "$rule" || fail "udev rule without uaccess"
if grep -q 'MODE' "$rule"; then fail "udev rule sets a mode"; fi

for page in "$usr"/share/man/man1/*.gz; do
  gzip -t "$page" || fail "$page is not gzip"
  zcat "$page" | grep -q '^\.TH ' || fail "$page is not a manual page"
done
[ "$(file -b --mime-type "$usr/share/icons/hicolor/scalable/apps/$id.svg")" = image/svg+xml ] || fail "icon is not SVG"

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libudev1 libc6 qt6-qpa-plugins; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# The plots are drawn by the program itself: no charts library is needed.
! grep -q "libqt6charts" <<<"$depends" || fail "Depends names a charts library: $depends"
[ "$(dpkg-deb -f "$package" Version)" = "$(basename "$package" | cut -d_ -f2)" ] || fail "version"

# The maintainer scripts never fail, whether udevadm is there and works or not.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$@" >> "%s/udevadm-calls"\nexit 1\n' "$work" > "$work/bin/udevadm"
chmod +x "$work/bin/udevadm"
for script in postinst postrm; do
  [ -x "$work/control/$script" ] || { fail "$script missing or not executable"; continue; }
  action=$([ $script = postinst ] && echo configure || echo remove)
  env PATH="$work/bin:/usr/bin:/bin" "$work/control/$script" "$action" || fail "$script $action with a failing udevadm"
  env PATH=/nonexistent /bin/sh "$work/control/$script" "$action" || fail "$script $action without udevadm"
done
# udevadm is asked only where udev runs.
if [ -e /run/udev/control ]; then
  grep -q 'trigger --subsystem-match=hidraw' "$work/udevadm-calls" || fail "udev not triggered"
elif [ -e "$work/udevadm-calls" ]; then
  fail "udevadm called where udev does not run: $(cat "$work/udevadm-calls")"
fi

[ $failures -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "package checks passed: $package"
