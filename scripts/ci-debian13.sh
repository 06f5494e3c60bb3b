#!/usr/bin/env bash
# Builds and tests the program on Debian 13 (Qt 6.8, GCC 14) beside the machine's Debian 12:
# makes a Debian 13 tree with mmdebstrap from the mirrors the machine's apt uses, installs the
# build and test packages there, builds one Release tree with Debian's hardening flags, the tests
# and warnings as errors (scripts/package.sh), runs the `unit` and `ui` labels in it, makes the
# package from the same tree and installs it into a minimal Debian 13 tree, where both programs
# must start (tests/packaging/minimal-system-test.sh). Prints the time each step took.
# Needs root (mmdebstrap's root mode, chroot and mounts) and downloads the packages; CI runs it
# after ./test.sh. The trees live in a temporary folder under ${TMPDIR:-/var/tmp}, removed at the
# end; what is mounted in them is unmounted whatever happens.
# KARVO_DEBIAN13_CCACHE=<folder> keeps a compiler cache for the Debian 13 build in that folder,
# so a second run on the same machine builds only what changed.
# Usage: scripts/ci-debian13.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
release=trixie

[ "$(id -u)" -eq 0 ] || { echo "ci-debian13.sh: needs root (mmdebstrap's root mode, chroot, mounts)" >&2; exit 1; }
for tool in mmdebstrap chroot mount umount findmnt; do
  command -v "$tool" >/dev/null || { echo "ci-debian13.sh: $tool is missing (scripts/deps.sh test installs mmdebstrap)" >&2; exit 1; }
done

# What the build, the tests and the package need, as scripts/deps.sh installs them on Debian 12:
# the build's own packages, a session bus, Xvfb and the AT-SPI stack for the accessibility test,
# groff for the man page test, and dpkg-dev and file (its shared-library dependencies) for the
# package.
read -r -a run_packages <<<"$(scripts/deps.sh list run)"
packages=("${run_packages[@]}" dbus-daemon xvfb xauth at-spi2-core python3-pyatspi groff-base dpkg-dev file)
ccache_dir=${KARVO_DEBIAN13_CCACHE:-}
if [ -n "$ccache_dir" ]; then
  mkdir -p "$ccache_dir"
  ccache_dir=$(readlink -f "$ccache_dir")
  packages+=(ccache)
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/karvo-debian13.XXXXXX")
root="$work/root"
mounted=()
cleanup() {
  local status=$?
  # Whatever still runs inside the tree (a test's bus or server) would keep its mounts busy.
  local link pid
  for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] || continue
    pid=${link#/proc/}
    kill -KILL "${pid%/root}" 2>/dev/null || true
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" || true
  done
  # Never remove files through a mount that is still there.
  if [ -z "$(findmnt -rn -o TARGET | grep -F "$work/" || true)" ]; then
    rm -rf --one-file-system "$work"
  else
    echo "ci-debian13.sh: $work still has mounts; left in place" >&2
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

mount_in_tree() {  # <mount arguments...> <target inside the tree>
  local target="$root${*: -1}"
  mkdir -p "$target"
  mount "${@:1:$#-1}" "$target"
  mounted+=("$target")
}
in_tree() {
  chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 CI=true CCACHE_DIR=/ccache \
    DEBIAN_FRONTEND=noninteractive CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
}
times=()
timed() {  # <name> <command...>
  local name=$1 start=$SECONDS
  shift
  echo "== Debian 13: $name"
  "$@"
  times+=("$(printf '%-28s %4d s' "$name" $((SECONDS - start)))")
  echo "== Debian 13: $name took $((SECONDS - start)) s"
}

make_tree() {
  scripts/debian-sources.sh "$release" > "$work/sources.list"
  # apt's settings for reaching the mirror (a proxy) are passed on.
  apt-config dump 2>/dev/null | grep '^Acquire::' > "$work/acquire.conf" || true
  mmdebstrap --mode=root --variant=apt --format=directory --quiet --aptopt="$work/acquire.conf" \
    "$release" "$root" "$work/sources.list"
}
install_packages() {
  mount_in_tree -t proc proc /proc
  mount_in_tree --bind /sys /sys
  mount_in_tree --bind /dev/pts /dev/pts
  mount_in_tree -t tmpfs tmpfs /dev/shm
  [ -z "$ccache_dir" ] || mount_in_tree --bind "$ccache_dir" /ccache
  in_tree apt-get update -qq
  in_tree apt-get install -y -q --no-install-recommends "${packages[@]}" > "$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; return 1; }
  grep '^Need to get' "$work/apt.log" || true
  in_tree sh -c 'echo "Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev), $(g++ --version | head -n 1)"'
}
copy_sources() {
  mkdir -p "$root/src/karvo"
  tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$root/src/karvo" -xf -
}
build() {
  # The build's output is shown as it comes; its last line is the package's path.
  in_tree env KARVO_PACKAGE_BUILD_DIR=/build /src/karvo/scripts/package.sh \
    -DKARVO_TESTS=ON -DKARVO_WERROR=ON | tee "$work/build.log"
  tail -n 1 "$work/build.log" > "$work/package-path"
}
run_tests() {
  in_tree ctest --test-dir /build -L '^(unit|ui)$' --output-on-failure -j2
}
install_package() {
  printf '%s\n' "$root$(tail -n 1 "$work/package-path")" > "$work/package-file"
  KARVO_ALLOW_INSTALL_TEST=1 tests/packaging/minimal-system-test.sh "$work/package-file" "$release"
}

timed "making the tree" make_tree
timed "installing packages" install_packages
copy_sources
timed "building (tests and package)" build
timed "unit and ui tests" run_tests
timed "package in a minimal tree" install_package
echo "== Debian 13: passed"
printf '   %s\n' "${times[@]}"
