# Shared by the package checks: the files the package must hold.

# Our own files, under /usr.
required_files=(
  bin/karvo-wheel-config
  lib/karvo-wheel-config/KarvoWheelConfig
  lib/udev/rules.d/70-karvo-wheel.rules
  share/applications/karvo-wheel-config.desktop
  share/metainfo/org.example.karvo.WheelConfig.metainfo.xml
  share/icons/hicolor/scalable/apps/karvo-wheel-config.svg
  share/man/man1/karvo-wheel-config.1.gz
  share/karvo-wheel-config/themes/bg_dark.png
  share/karvo-wheel-config/themes/bg_light.png
  share/doc/karvo-wheel-config/copyright
  share/doc/karvo-wheel-config/changelog.gz
  bin/karvo-wheel
  share/man/man1/karvo-wheel.1.gz
  share/bash-completion/completions/karvo-wheel
  share/dbus-1/interfaces/org.example.karvo.WheelConfig.xml
)
for size in 16 22 24 32 48 64 128 256; do
  required_files+=("share/icons/hicolor/${size}x${size}/apps/karvo-wheel-config.png")
done

# Prints the package's regular files and links relative to /usr, sorted.
package_files() {
  dpkg-deb --fsys-tarfile "$1" | tar -t | sed -n 's|^\./usr/||p' | grep -v -e '/$' -e '^$' | sort
}
