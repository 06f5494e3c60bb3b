#!/usr/bin/env bash
# The translations in i18n/: brings every language's .ts file up to date with the texts in the
# code (lupdate -locations none -no-obsolete) and reports how complete each language is.
#   scripts/translations.sh           update the .ts files, then report
#   scripts/translations.sh --check   change nothing; fail when a text of the code lacks a
#                                     finished translation in any language, or a translation
#                                     loses a placeholder, an accelerator or a line break
# The folders lupdate reads are those src/i18n/CMakeLists.txt names (KARVO_TRANSLATED_FOLDERS).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" \
                   "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then lupdate=$candidate; break; fi
  done
fi
if [ -z "$lupdate" ]; then
  echo "translations: lupdate not found (install qt6-l10n-tools)" >&2
  exit 1
fi

folders=$(sed -n 's/^set(KARVO_TRANSLATED_FOLDERS \(.*\))$/\1/p' src/i18n/CMakeLists.txt)
[ -n "$folders" ] || { echo "translations: no KARVO_TRANSLATED_FOLDERS in src/i18n/CMakeLists.txt" >&2; exit 1; }
sources=()
for folder in $folders; do sources+=("src/$folder"); done
mapfile -t ts_files < <(ls i18n/karvo_*.ts)

mode=${1:-update}
case "$mode" in
  update)
    "$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "${ts_files[@]}"
    exec python3 scripts/check-translations.py --report "${ts_files[@]}"
    ;;
  --check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "${ts_files[@]}" "$work/"
    "$lupdate" -silent -locations none -no-obsolete "${sources[@]}" -ts "$work"/karvo_*.ts
    python3 scripts/check-translations.py --check --same-as-source i18n/same-as-source.txt \
      "$work"/karvo_*.ts
    ;;
  *)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac
