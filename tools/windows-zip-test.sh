#!/usr/bin/env bash
# The Windows zip that tools/build-windows.sh packed, as a player unpacks it, and its bytes: the files lie at
# its top level (the README says so), the exe's header carries the last commit's time instead of the link's,
# and the same sources give the same zip: the embedded files are made again (the template archive, the
# start-up pictures, the translations, under Wine as in every build), the exe linked again and the zip packed
# again, and every byte must be the same (a commit made while it runs changes the time it expects).
#   bash tools/windows-zip-test.sh
# Ends with "N passed, N failed" and a non-zero status when a check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir="$(pwd)"
build="$source_dir/build/windows-cross"
version="$(sed -nE 's/^project\(Quaystead VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
archive="$build/quaystead-$version-windows-x64.zip"
bash tools/ensure-packages.sh --wine
source tools/checks.sh

if [ ! -f "$archive" ]; then
  echo "Kein Windows-Zip $archive: erst bash tools/build-windows.sh" >&2
  exit 1
fi
scratch="$(mktemp -d "${TMPDIR:-/tmp}/quaystead-zip.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

entries="$(unzip -Z1 "$archive" | LC_ALL=C sort | tr '\n' ' ')"
echo "Im Zip: $entries"
check "das Zip hält die beiden exe, die Lizenzen und die Anleitungen in seiner obersten Ebene, sonst nichts" \
  test "$entries" = "CREDITS.md LICENSE LIESMICH.txt OFL.txt README.txt THIRD-PARTY.md quaystead-cli.exe quaystead.exe "

epoch="$(git log -1 --format=%ct)"
unzip -q -d "$scratch/first" "$archive"
for exe in quaystead.exe quaystead-cli.exe; do
  # The file header's time ("Time/Date  Sun Dec 20 21:00:23 2026"), not the debug directory's.
  stamp="$(TZ=UTC x86_64-w64-mingw32-objdump -p "$scratch/first/$exe" |
    sed -nE 's/^Time\/Date[[:space:]]+([A-Z][a-z]{2} .*)$/\1/p' | head -n 1)"
  echo "Zeitstempel von $exe: $stamp"
  check "der Zeitstempel von $exe ist die Zeit des letzten Commits, nicht die des Linkens" \
    test "$(date -u -d "$stamp" +%s 2>/dev/null || echo none)" = "$epoch"
done

cp "$archive" "$scratch/first.zip"
# Everything the build makes from the sources for the exe, made again: the generated embedded files and the
# exe itself.
rm -rf "$build/resources/generated" "$build/src/app/quaystead.exe" "$build/src/app/quaystead-cli.exe"
bash tools/build-windows.sh >"$scratch/rebuild.log" 2>&1 || { tail -n 30 "$scratch/rebuild.log"; exit 1; }
check "der zweite Bau derselben Quellen gibt Byte für Byte dasselbe Zip" cmp "$scratch/first.zip" "$archive"
if ! cmp -s "$scratch/first.zip" "$archive"; then
  unzip -q -d "$scratch/second" "$archive"
  for file in "$scratch/first"/*; do
    cmp -s "$file" "$scratch/second/$(basename "$file")" || echo "verschieden: $(basename "$file")"
  done
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
