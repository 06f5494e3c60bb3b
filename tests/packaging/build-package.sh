#!/usr/bin/env bash
# Builds the package with scripts/package.sh in the given build folder and writes its path to
# the given file for the checks that follow.
# Usage: build-package.sh <source dir> <build dir> <path file>
set -euo pipefail
source_dir=$1 build_dir=$2 path_file=$3
rm -f "$path_file"
# Everything the build printed is shown when it fails; on success its last line is the path.
if ! output=$(KARVO_PACKAGE_BUILD_DIR="$build_dir" "$source_dir/scripts/package.sh" 2>&1); then
  printf '%s\n' "$output"
  exit 1
fi
package=$(printf '%s\n' "$output" | tail -n 1)
[ -f "$package" ] || { printf '%s\n' "$output"; echo "no package at '$package'" >&2; exit 1; }
case "$(basename "$package")" in
  karvo-wheel-config_*_"$(dpkg --print-architecture)".deb) ;;
  *) echo "unexpected package name: $package" >&2; exit 1 ;;
esac
printf '%s\n' "$package" > "$path_file"
echo "$package"
