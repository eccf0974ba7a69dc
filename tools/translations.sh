#!/usr/bin/env bash
# The program's translations (resources/translations/quaystead_<code>.ts, one for every language but German,
# the language of the source texts), read from the sources by Qt's lupdate.
#   bash tools/translations.sh --update   adds new source texts to every file and drops texts no longer used
#   bash tools/translations.sh --check    fails when a text has no finished translation in one of the
#                                         languages or a file holds a text the sources no longer use; the
#                                         files are left unchanged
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
languages=(en fr it es pl ru pt_BR)
# TranslatableText (src/ui/translation.h) files a constant text as QT_TRANSLATE_NOOP does. Without line numbers
# the files change only where a text changes.
options=(-silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=TranslatableText -source-language de
         -extensions cpp,h src)

case "${1:-}" in
  --update)
    for language in "${languages[@]}"; do
      "$lupdate" "${options[@]}" -target-language "$language" -no-obsolete \
        -ts "resources/translations/quaystead_$language.ts"
    done
    ;;
  --check)
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    failed=0
    for language in "${languages[@]}"; do
      ts="resources/translations/quaystead_$language.ts"
      if [ ! -f "$ts" ]; then
        echo "Übersetzungen: $ts fehlt (bash tools/translations.sh --update, dann übersetzen)." >&2
        failed=1
        continue
      fi
      cp "$ts" "$scratch/quaystead_$language.ts"
      "$lupdate" "${options[@]}" -target-language "$language" -ts "$scratch/quaystead_$language.ts"
      unfinished=$(grep -c 'type="unfinished"' "$scratch/quaystead_$language.ts" || true)
      obsolete=$(grep -c 'type="vanished"\|type="obsolete"' "$scratch/quaystead_$language.ts" || true)
      if [ "$unfinished" -ne 0 ] || [ "$obsolete" -ne 0 ]; then
        echo "Übersetzungen: $unfinished unfertig, $obsolete veraltet in $ts (bash tools/translations.sh --update, dann übersetzen):" >&2
        grep -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$scratch/quaystead_$language.ts" |
          grep '<source>' >&2 || true
        failed=1
      elif ! cmp -s "$ts" "$scratch/quaystead_$language.ts"; then
        echo "Übersetzungen: $ts ist nicht auf dem Stand der Quellen (bash tools/translations.sh --update):" >&2
        diff "$ts" "$scratch/quaystead_$language.ts" >&2 || true
        failed=1
      fi
    done
    [ "$failed" -eq 0 ] || exit 1
    echo "Übersetzungen vollständig (${languages[*]})."
    ;;
  *)
    echo "Aufruf: bash tools/translations.sh --update | --check" >&2
    exit 2
    ;;
esac
