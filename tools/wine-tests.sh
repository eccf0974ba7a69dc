#!/usr/bin/env bash
# Cross-compiles the Windows side (the layers below the window, core to editor, and their tests) with mingw-w64 and runs the tests
# under Wine in a fresh Wine prefix, on a virtual display, under a German user locale:
# bash tools/wine-tests.sh
# Ends with the line "N passed, N failed" and a non-zero status when any test failed or none ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-packages.sh --wine

# pugixml is packaged for the host only: the cross build compiles it from Debian's sources.
pugixml_source="$(bash tools/fetch-debian-source.sh pugixml)"
cmake --preset mingw -DQUAYSTEAD_PUGIXML_SOURCE_DIR="$pugixml_source" >/dev/null
cmake --build --preset mingw

scratch="$(mktemp -d "${TMPDIR:-/tmp}/quaystead-wine.XXXXXX")"
export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
cleanup() {
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# The date and time texts follow the user's locale: run Wine under German settings, built here so that the
# locale need not be installed system-wide.
# localedef also fails on mere warnings about the locale's sources, so what counts is the locale it wrote.
mkdir -p "$scratch/locale"
localedef -i de_DE -f UTF-8 "$scratch/locale/de_DE.UTF-8" >/dev/null 2>&1 || true
if [ ! -f "$scratch/locale/de_DE.UTF-8/LC_TIME" ]; then
  echo "Die deutsche Locale für Wine konnte nicht erzeugt werden." >&2
  exit 1
fi
# Only Wine and the tests run under it get the locale (this shell would only warn that it cannot load it).
in_german() {
  env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LC_TIME LOCPATH="$scratch/locale" LANG=de_DE.UTF-8 "$@"
}
# The tests of the date and time texts check for this locale instead of skipping when Wine runs another.
export QUAYSTEAD_TEST_LOCALE=de-DE

# The folder picker and the error box are real windows: Wine draws them on a virtual display of this run's
# own. Everything else would run without one.
unset WAYLAND_DISPLAY
# Xvfb takes a free display number itself and writes it once it accepts connections; a number chosen here
# could be taken by another server between the check and the start.
# -noreset: the server would start over each time its last client leaves and drop a client that
# connects meanwhile, which the tools here, coming and going one after the other, now and then are.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
number="$(head -n 1 "$scratch/display")"
if [ -z "$number" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "Der virtuelle Bildschirm (Xvfb) für die Dialogtests ließ sich nicht starten." >&2
  exit 1
fi
export DISPLAY=":$number"

in_german wineboot -i >/dev/null 2>&1 </dev/null
wineserver -w
# One persistent server, and Wine's own services started here with their output detached: otherwise the first
# test process would start them, and they would hold ctest's output pipe open.
in_german wineserver -p
in_german /usr/lib/wine/wine64 cmd /c exit >/dev/null 2>&1 </dev/null

log="$scratch/ctest.log"
status=0
in_german ctest --preset mingw 2>&1 | tee "$log" || status=$?

summary="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)"
if [ -z "$summary" ]; then
  echo "0 passed, 1 failed"
  exit 1
fi
failed="$(sed -E 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")"
total="$(sed -E 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$summary")"
skipped="$(grep -cE '^[[:space:]]+[0-9]+ - .*\(Skipped\)$' "$log" || true)"
echo "$((total - failed - skipped)) passed, $failed failed, $skipped skipped"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ] && [ "$total" -gt 0 ]
