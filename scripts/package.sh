#!/usr/bin/env bash
# Builds a Release tree with Debian's hardening flags and makes the Debian package from it with
# CPack. Prints the package's path on its last line.
# KARVO_PACKAGE_BUILD_DIR picks the build directory (default build-package); the compiler cache
# is used when ccache is installed. Arguments are passed on to CMake's configure step, so that
# one tree can serve the tests too (-DKARVO_TESTS=ON -DKARVO_WERROR=ON); the package is the same.
# Usage: package.sh [<cmake option>...]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${KARVO_PACKAGE_BUILD_DIR:-build-package}"

for tool in dpkg-buildflags dpkg-shlibdeps cpack; do
  command -v "$tool" >/dev/null 2>&1 || { echo "package.sh: $tool is missing (scripts/deps.sh test installs it)" >&2; exit 1; }
done

launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKARVO_TESTS=OFF -DKARVO_SANITIZE=OFF \
      -DCMAKE_POSITION_INDEPENDENT_CODE=ON "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "$@" >/dev/null
cmake --build "$build"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
package="$build/karvo-wheel-config_${version}_${arch}.deb"
rm -f "$package"
(cd "$build" && cpack -G DEB >/dev/null)
[ -f "$package" ] || { echo "package.sh: CPack made no $package" >&2; exit 1; }
realpath "$package"
