#!/usr/bin/env bash
# Prints apt sources (one-line format) for another Debian release from the same mirrors as the
# machine's own apt: every Debian source of the machine's release, with the release's codename
# replaced (bookworm-security becomes trixie-security, and so on). Sources of other archives are
# left out.
# Usage: debian-sources.sh <codename>
set -euo pipefail
wanted=${1:?usage: debian-sources.sh <codename>}
# shellcheck source=/dev/null
own=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$own" ] || { echo "debian-sources.sh: /etc/os-release names no release codename" >&2; exit 1; }

# apt itself lists what it is configured with, whatever the format of its source files; without
# the release files, so it works before the first apt-get update.
found=$(apt-get indextargets --no-release-info --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' |
  awk -v own="$own" -v wanted="$wanted" '
    $1 == "deb" && ($3 == own || index($3, own "-") == 1) {
      line = "deb " $2 " " wanted substr($3, length(own) + 1) " " $4
      if (!(line in seen)) { seen[line] = 1; print line }
    }')
[ -n "$found" ] || { echo "debian-sources.sh: the machine's apt has no source for $own to take a mirror from" >&2; exit 1; }
printf '%s\n' "$found"
