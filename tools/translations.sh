#!/usr/bin/env bash
# The program's translations (resources/translations/quaystead_en.ts), read from the sources by Qt's lupdate.
#   bash tools/translations.sh --update   adds new source texts to the file and drops texts no longer used
#   bash tools/translations.sh --check    fails when a text has no finished translation or the file holds a
#                                         text the sources no longer use; the file is left unchanged
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=""
for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then
    lupdate="$candidate"
    break
  fi
done
if [ -z "$lupdate" ]; then
  echo "lupdate fehlt (Debian-Paket qt6-l10n-tools)." >&2
  exit 1
fi
ts=resources/translations/quaystead_en.ts
# TranslatableText (src/ui/translation.h) files a constant text as QT_TRANSLATE_NOOP does. Without line numbers
# the file changes only where a text changes.
options=(-silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=TranslatableText -source-language de
         -target-language en -extensions cpp,h src)

case "${1:-}" in
  --update)
    "$lupdate" "${options[@]}" -no-obsolete -ts "$ts"
    ;;
  --check)
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    cp "$ts" "$scratch/quaystead_en.ts"
    "$lupdate" "${options[@]}" -ts "$scratch/quaystead_en.ts"
    unfinished=$(grep -c 'type="unfinished"' "$scratch/quaystead_en.ts" || true)
    obsolete=$(grep -c 'type="vanished"\|type="obsolete"' "$scratch/quaystead_en.ts" || true)
    if [ "$unfinished" -ne 0 ] || [ "$obsolete" -ne 0 ]; then
      echo "Übersetzungen: $unfinished unfertig, $obsolete veraltet in $ts (bash tools/translations.sh --update, dann übersetzen):" >&2
      grep -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$scratch/quaystead_en.ts" | grep '<source>' >&2 || true
      exit 1
    fi
    if ! cmp -s "$ts" "$scratch/quaystead_en.ts"; then
      echo "Übersetzungen: $ts ist nicht auf dem Stand der Quellen (bash tools/translations.sh --update):" >&2
      diff "$ts" "$scratch/quaystead_en.ts" >&2 || true
      exit 1
    fi
    echo "Übersetzungen vollständig."
    ;;
  *)
    echo "Aufruf: bash tools/translations.sh --update | --check" >&2
    exit 2
    ;;
esac
