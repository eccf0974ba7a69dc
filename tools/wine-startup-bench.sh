#!/usr/bin/env bash
# Start-up of the Windows program under Wine against a bare Qt window cross-built the same way (paired runs,
# medians and their ratio; bench/startup_bench.cpp, benchmark WineLaterStart):
#   bash tools/wine-startup-bench.sh
# It needs the Windows build (bash tools/build-windows.sh) and builds the benchmark in the dev preset. It runs
# in a fresh Wine prefix on a virtual display of its own, with the program's record pointing at a fake game
# folder, so every measured start is a later start (the template already unpacked).
set -euo pipefail
cd "$(dirname "$0")/.."
windows_build=build/windows-cross
for exe in "$windows_build/package/quaystead.exe" "$windows_build/bare_window.exe"; do
  if [ ! -f "$exe" ]; then
    echo "Es fehlt $exe: erst bash tools/build-windows.sh" >&2
    exit 1
  fi
done
source tools/static-libraries.sh
linux_libzip
cmake --preset dev -DQUAYSTEAD_LIBZIP_PREFIX="$libzip_prefix" >/dev/null
cmake --build --preset dev --target startup_bench

scratch="$(mktemp -d "${TMPDIR:-/tmp}/quaystead-wine-bench.XXXXXX")"
xvfb_pid=""
cleanup() {
  WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

unset WAYLAND_DISPLAY
# -noreset: the server would start over each time its last client leaves and drop a client that
# connects meanwhile, which the tools here, coming and going one after the other, now and then are.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1920x1080x24 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$scratch/display")"
export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1 </dev/null
wineserver -w
wineserver -p

mkdir -p "$scratch/program" "$scratch/game/Bin/Win64"
printf 'MZ' >"$scratch/game/Bin/Win64/Anno1800.exe"
# Both stripped, as the program ships.
cp "$windows_build/package/quaystead.exe" "$scratch/program/quaystead.exe"
x86_64-w64-mingw32-strip -o "$scratch/bare_window.exe" "$windows_build/bare_window.exe"
wine reg add 'HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Quaystead' /v GameLocation /t REG_SZ \
  /d "$(winepath -w "$scratch/game")" /f >/dev/null 2>&1

QUAYSTEAD_WINE_EDITOR="$scratch/program/quaystead.exe" QUAYSTEAD_WINE_BARE_WINDOW="$scratch/bare_window.exe" \
  build/dev/bench/startup_bench --benchmark_filter=WineLaterStart "$@"
