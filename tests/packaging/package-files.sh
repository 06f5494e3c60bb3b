# Shared by the package checks: the files the package must hold.

# Our own files, under /usr.
required_files=(
  bin/karvo-wheel-config
  lib/karvo-wheel-config/KarvoWheelConfig
  lib/karvo-wheel-config/install-device-access-rule
  share/polkit-1/actions/org.example.karvo.WheelConfig.policy
  lib/udev/rules.d/70-karvo-wheel.rules
  share/applications/org.example.karvo.WheelConfig.desktop
  share/applications/org.example.karvo.WheelConfig.Simulated.desktop
  share/metainfo/org.example.karvo.WheelConfig.metainfo.xml
  share/icons/hicolor/scalable/apps/org.example.karvo.WheelConfig.svg
  share/man/man1/karvo-wheel-config.1.gz
  share/karvo-wheel-config/themes/bg_dark.png
  share/karvo-wheel-config/themes/bg_light.png
  share/doc/karvo-wheel-config/copyright
  share/doc/karvo-wheel-config/changelog.gz
  bin/karvo-wheel
  share/man/man1/karvo-wheel.1.gz
  share/bash-completion/completions/karvo-wheel
  share/dbus-1/interfaces/org.example.karvo.WheelConfig.xml
  share/dbus-1/interfaces/org.example.karvo.WheelConfig.Simulation.xml
  share/dbus-1/interfaces/org.example.karvo.WheelConfig.ForceFeedback.xml
)
for size in 16 22 24 32 48 64 128 256; do
  required_files+=("share/icons/hicolor/${size}x${size}/apps/org.example.karvo.WheelConfig.png")
done

# Prints the package's regular files and links relative to /usr, sorted.
package_files() {
  dpkg-deb --fsys-tarfile "$1" | tar -t | sed -n 's|^\./usr/||p' | grep -v -e '/$' -e '^$' | sort
}
