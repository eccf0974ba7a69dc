#!/usr/bin/env bash
# The real Windows program end to end under Wine, as a player uses it: a fresh Wine prefix in a temporary
# folder, a virtual display of its own, a German locale; pointer and keys driven with xdotool. The system's
# dialogs are read and answered from inside Wine by tests/app/wine_driver.cpp. The mod it writes is compared
# with the one the Linux build writes for the same edit.
#   bash tools/windows-program-test.sh [quaystead.exe]   (default: the one tools/build-windows.sh packed)
# Ends with "N passed, N failed" and a non-zero status when a check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir="$(pwd)"
exe="$(realpath "${1:-build/windows-cross/package/quaystead.exe}")"
triplet=x86_64-w64-mingw32
bash tools/ensure-packages.sh --wine
bash tools/ensure-packages.sh --tests

source tools/checks.sh

if [ ! -f "$exe" ]; then
  echo "Kein Windows-Programm $exe: erst bash tools/build-windows.sh" >&2
  exit 1
fi

# ---- One file: nothing but Windows' own DLLs and its C runtime ----
# The DLLs every Windows 10 has in System32, and its API sets (api-ms-win-*); anything else (Qt, libstdc++,
# libwinpthread, zlib1.dll ...) would have to ship beside the exe.
system_dlls=" advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d3d11.dll d3d9.dll
  dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ole32.dll
  oleaut32.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll
  winmm.dll ws2_32.dll wtsapi32.dll "
system_dlls=" $(echo $system_dlls) "
imports="$($triplet-objdump -p "$exe" | sed -nE 's/^[[:space:]]*DLL Name: (.*)$/\1/p' | tr 'A-Z' 'a-z' | sort -u)"
echo "Importierte DLLs: $(echo $imports)"
foreign=""
for dll in $imports; do
  [[ "$system_dlls" == *" $dll "* || "$dll" == api-ms-win-*.dll ]] || foreign="$foreign $dll"
done
check "quaystead.exe braucht nur Windows' eigene DLLs (fremd:${foreign:- keine})" test -z "$foreign"
check "quaystead.exe importiert überhaupt DLLs" test -n "$imports"

# ---- The console program beside it: console subsystem, no elevation, the same DLLs ----
cli_exe="$(dirname "$exe")/quaystead-cli.exe"
check "quaystead-cli.exe liegt neben quaystead.exe" test -f "$cli_exe"
cli_subsystem="$($triplet-objdump -p "$cli_exe" | sed -nE 's/^Subsystem[[:space:]]+(.*)$/\1/p')"
check "quaystead-cli.exe ist ein Konsolenprogramm (Subsystem: $cli_subsystem)" grep -q "Windows CUI" <<<"$cli_subsystem"
check "quaystead-cli.exe fragt nicht nach Administratorrechten" grep -aq 'level="asInvoker"' "$cli_exe"
check "quaystead-cli.exe fragt wirklich nicht" test "$(grep -ac requireAdministrator "$cli_exe" || true)" = 0
cli_foreign=""
for dll in $($triplet-objdump -p "$cli_exe" | sed -nE 's/^[[:space:]]*DLL Name: (.*)$/\1/p' | tr 'A-Z' 'a-z' | sort -u); do
  [[ "$system_dlls" == *" $dll "* || "$dll" == api-ms-win-*.dll ]] || cli_foreign="$cli_foreign $dll"
done
check "quaystead-cli.exe braucht nur Windows' eigene DLLs (fremd:${cli_foreign:- keine})" test -z "$cli_foreign"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/quaystead-windows.XXXXXX")"
xvfb_pid="" wine_pids=()
cleanup() {
  local pid
  [ -d "$scratch/locked program" ] && chattr -i "$scratch/locked program"
  for pid in "${wine_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# ---- What Explorer shows: the program's icon, and the version record's name of the file as shipped ----
mkdir -p "$scratch/icon/exe" "$scratch/icon/source"
wrestool -x --type=14 "$exe" >"$scratch/icon/exe/quaystead.ico" 2>/dev/null || true
cp resources/windows/quaystead.ico "$scratch/icon/source/quaystead.ico"
for side in exe source; do
  (cd "$scratch/icon/$side" && icotool -x quaystead.ico 2>/dev/null && rm quaystead.ico) || true
done
check "die exe trägt das Symbol des Programms, jede Größe wie resources/windows/quaystead.ico" \
  diff -r "$scratch/icon/exe" "$scratch/icon/source"
check "das Symbol hat neun Größen (16 bis 256 Pixel)" test "$(ls "$scratch/icon/exe" | wc -l)" -eq 9
version_record="$(wrestool -x --raw --type=16 "$exe" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
  tr -c '[:print:]' ' ')"
check "OriginalFilename im Versionsrecord ist quaystead.exe, der Name der Datei im Zip" \
  grep -qE "OriginalFilename +quaystead\.exe( |$)" <<<"$version_record"

# Everything the test writes goes into logs/: the folders on the way to the game folder must not change once
# the folder picker is open (see below).
logs="$scratch/logs"
mkdir -p "$logs"
driver="$scratch/wine_driver.exe"
$triplet-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -municode -static -o "$driver" \
  tests/app/wine_driver.cpp -lcomctl32 -lgdi32

# The Linux build writes the mod the Windows one is compared with.
linux_program="$source_dir/build/dev/src/app/quaystead"
if [ ! -x "$linux_program" ]; then
  source tools/static-libraries.sh
  linux_libzip
  cmake --preset dev -DQUAYSTEAD_LIBZIP_PREFIX="$libzip_prefix" >/dev/null
  cmake --build --preset dev --target quaystead
fi

mkdir -p "$scratch/locale"
localedef -i de_DE -f UTF-8 "$scratch/locale/de_DE.UTF-8" >/dev/null 2>&1 || true
if [ ! -f "$scratch/locale/de_DE.UTF-8/LC_TIME" ]; then
  echo "Die deutsche Locale für Wine konnte nicht erzeugt werden." >&2
  exit 1
fi
in_german() {
  env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LC_TIME LOCPATH="$scratch/locale" LANG=de_DE.UTF-8 "$@"
}

unset WAYLAND_DISPLAY
# -noreset: the server would start over each time its last client leaves and drop a client that
# connects meanwhile, which the tools here, coming and going one after the other, now and then are.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1920x1080x24 3>"$logs/display" >/dev/null 2>&1 &
xvfb_pid=$!
eventually 10 test -s "$logs/display" || true
number="$(head -n 1 "$logs/display")"
if [ -z "$number" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "Der virtuelle Bildschirm (Xvfb) ließ sich nicht starten." >&2
  exit 1
fi
export DISPLAY=":$number"

export WINEPREFIX="$scratch/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
in_german wineboot -i >/dev/null 2>&1 </dev/null
# Until wineboot's own processes are gone, Wine may still lay out its desktop at 1024x768.
wineserver -w
in_german wineserver -p
in_german wine cmd /c exit >/dev/null 2>&1 </dev/null
driver() { in_german wine "$driver" "$@" 2>/dev/null </dev/null | tr -d '\r'; }

game="$scratch/Anno 1800"
program="$scratch/program"
mkdir -p "$game/Bin/Win64" "$program"
printf 'MZ' >"$game/Bin/Win64/Anno1800.exe"
cp "$exe" "$program/quaystead.exe"
cp "$cli_exe" "$program/quaystead-cli.exe"
mkdir -p "$scratch/running game"
cp "$driver" "$scratch/running game/Anno1800.exe"
linux_root="$scratch/linux"
mkdir -p "$linux_root/program" "$linux_root/Anno 1800/Bin/Win64" "$linux_root/config/Quaystead" "$linux_root/run"
# Wine's folder picker compares the folders' access times on its walk to the chosen folder: each folder on
# the way is read once beforehand, after the last change in it, so that its access time holds from then on.
for folder in "$game" "$scratch" "$(dirname "$scratch")" /; do ls -a "$folder" >/dev/null; done
windows_game="$(winepath -w "$game" 2>/dev/null)"
windows_program="$(winepath -w "$program" 2>/dev/null)"

# ---- First start: no record, the system's folder picker asks for the game ----
start_program() {
  QUAYSTEAD_TEST_REPORT_WINDOW=1 in_german wine "$program/quaystead.exe" >"$logs/$1.out" 2>"$logs/$1.err" \
    </dev/null &
  wine_pids+=($!)
}
started=$SECONDS
start_program first
first_pid=${wine_pids[-1]}
driver pick "$windows_game" >"$logs/picker.txt" || true
cat "$logs/picker.txt"
check "der Ordnerauswahldialog des Systems fragt nach dem Spiel" grep -q "Anno 1800" "$logs/picker.txt"
check "im Baum des Dialogs ist der Spielordner gewählt" grep -qx "selected: Anno 1800" "$logs/picker.txt"

shown() { grep -q "window shown" "$logs/first.out"; }
check "das Hauptfenster erscheint" eventually 90 shown
echo "Hauptfenster nach $((SECONDS - started)) s"
version_shown() { tr -d '\r' <"$logs/first.out" | grep -qE '^window shown, Version=18\.7\.3\.4(,|$)'; }
check "das Fenster zeigt die Version 18.7.3.4 aus dem Versionsrecord der exe" version_shown
german_window() { tr -d '\r' <"$logs/first.out" | grep -qE '^window shown, .*CreateModBtn=Modifikation erzeugen(,|$)'; }
check "unter deutscher Locale ist das Fenster deutsch" german_window
check "XMLG liegt neben der exe" test -f "$program/XMLG/BuildingsShort.xml"

read -r client_x client_y client_width client_height width height < <(driver window Quaystead) || true
echo "Fensterinhalt bei $client_x,$client_y, ${client_width}x$client_height; mit Rahmen ${width}x$height"
# The outer size is the window with its frame; what the layout uses reaches x 1454 ("Beenden") and y 887
# (the bottom row of buttons), so the frame cuts off nothing that is used.
check "mit Rahmen misst das Fenster 1510x940" test "${width:-0}" -eq 1510 -a "${height:-0}" -eq 940
check "der Fensterinhalt zeigt alles Benutzte des Layouts (mindestens 1454x887)" \
  test "${client_width:-0}" -ge 1454 -a "${client_height:-0}" -ge 887
# Every text the window shows, as the program reports it after each paint that follows a click or a key
# ("text NAME X Y WIDTH HEIGHT" in client pixels), lies inside the client area Wine's frame leaves.
texts_outside() {
  tr -d '\r' <"$logs/first.out" |
    awk -v w="${client_width:-0}" -v h="${client_height:-0}" \
      '$1 == "text" && ($3 < 0 || $4 < 0 || $3 + $5 > w || $4 + $6 > h) { print $2 " " $3 "," $4 " " $5 "x" $6 }'
}
texts_reported() { tr -d '\r' <"$logs/first.out" | grep -q '^text GameValuesLabel '; }
check "das Fenster meldet, wo es seine Texte zeichnet" texts_reported
check "jeder Text liegt ganz im Fensterinhalt: $(texts_outside | tr '\n' ' ')" test -z "$(texts_outside)"
read -r frame_x frame_y frame_width frame_height work_x work_y work_width work_height < <(driver frame Quaystead) ||
  true
echo "Rahmen bei $frame_x,$frame_y, ${frame_width}x$frame_height; Arbeitsbereich $work_x,$work_y, ${work_width}x$work_height"
centred() {
  local dx=$((2 * frame_x + frame_width - 2 * work_x - work_width))
  local dy=$((2 * frame_y + frame_height - 2 * work_y - work_height))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
check "das Fenster steht samt Rahmen in der Mitte des Arbeitsbereichs" centred

# ---- The record in Wine's registry ----
key='HKCU\SOFTWARE\Microsoft\Windows\CurrentVersion\Quaystead'
in_german wine reg query "$key" 2>/dev/null | tr -d '\r' >"$logs/record.txt" || true
record_value() { sed -nE "s/^[[:space:]]+$1[[:space:]]+REG_SZ[[:space:]]+(.*)$/\1/p" "$logs/record.txt"; }
cat "$logs/record.txt"
check "GameLocation ist der gewählte Ordner" test "$(record_value GameLocation)" = "$windows_game"
check "PRGPath ist der Ordner der exe" test "$(record_value PRGPath)" = "$windows_program\\"
check "MODPath ist der mods-Ordner des Spiels" test "$(record_value MODPath)" = "$windows_game\\mods"
check "DPVer ist 18.7.3.4" test "$(record_value DPVer)" = 18.7.3.4
check "Company ist Larchwick" test "$(record_value Company)" = Larchwick
check "TimeStamp ist das heutige Datum" test "$(record_value TimeStamp)" = "$(date +%d.%m.%Y)"

# ---- A second instance only says that the program is running ----
start_program second
second_pid=${wine_pids[-1]}
driver box Programmstartfehler >"$logs/second.txt" || true
cat "$logs/second.txt"
check "die zweite Instanz zeigt „Das Programm <Quaystead> läuft bereits!“ mit einem Knopf" \
  test "$(cat "$logs/second.txt")" = $'Das Programm <Quaystead> läuft bereits!\nbuttons: 1'
second_gone() { ! kill -0 "$second_pid" 2>/dev/null; }
check "die zweite Instanz endet nach OK" eventually 30 second_gone
quaystead_windows="$(xdotool search --onlyvisible --name '^Quaystead$' 2>/dev/null | wc -l)"
check "nur ein Quaystead-Fenster ist offen" test "$quaystead_windows" -eq 1

# ---- The game warning: a process named Anno1800.exe ----
# The warning's label (client 25,672, 200x69) writes dark red (128,0,0) text.
warning_pixels() { driver colour $((client_x + 25)) $((client_y + 672)) 200 69 128 0 0; }
check "ohne laufendes Spiel keine Warnung" test "$(warning_pixels)" -lt 20
# The stand-in game ends by itself after five seconds.
in_german wine "$scratch/running game/Anno1800.exe" sleep 5000 </dev/null >/dev/null 2>&1 &
game_pid=$!
wine_pids+=($game_pid)
game_started=$(date +%s%N)
warning_shown() { [ "$(warning_pixels)" -ge 20 ]; }
check "die Spielwarnung erscheint binnen etwa einer Sekunde" eventually 3 warning_shown
echo "Spielwarnung nach $((($(date +%s%N) - game_started) / 1000000)) ms (samt dem Start des Spielprozesses)"
wait "$game_pid" || true
warning_gone() { ! warning_shown; }
check "die Warnung verschwindet, wenn das Spiel endet" eventually 5 warning_gone

# ---- The town hall's radius raised to 40 by keys, then "Modifikation erzeugen" ----
# Positions in the window's client area, as the Linux end-to-end test uses them.
click() {
  xdotool mousemove --sync $((client_x + $1)) $((client_y + $2))
  xdotool click 1
}
edit_and_create_mod() {
  click 230 290
  # 17 + 10 + 10 + 1 + 1 + 1.
  xdotool key --delay 30 Page_Up Page_Up Up Up Up
  click 1057 866
}
mod="$game/mods/[ZZZ Quaystead] Ranges and Capacities"
edit_and_create_mod
check "die Modifikation liegt im mods-Ordner des Spiels" eventually 30 test -f "$mod/modinfo.json"
sleep 1
result_reported() { tr -d '\r' <"$logs/first.out" | grep -q '^text ModResultLabel '; }
check "die Zeile über den Knöpfen sagt, was geschrieben wurde" eventually 10 result_reported
check "auch danach liegt jeder Text ganz im Fensterinhalt: $(texts_outside | tr '\n' ' ')" test -z "$(texts_outside)"
click 1342 866
first_gone() { ! kill -0 "$first_pid" 2>/dev/null; }
check "„Beenden“ beendet das Programm" eventually 30 first_gone

# ---- A program folder that cannot be written (unpacked where the player may not write) ----
# The immutable mark refuses every new file there, even to root, as a folder without rights or a read-only
# share does: the program keeps its files in %LOCALAPPDATA%\Quaystead, says so in one box, and starts.
locked="$scratch/locked program"
mkdir -p "$locked"
cp "$exe" "$locked/quaystead.exe"
chattr +i "$locked"
local_app_data="$(winepath -u "$(in_german wine cmd /c echo %LOCALAPPDATA% 2>/dev/null </dev/null | tr -d '\r')" \
  2>/dev/null)"
QUAYSTEAD_TEST_BOXES=stderr QUAYSTEAD_TEST_REPORT_WINDOW=1 in_german wine "$locked/quaystead.exe" \
  >"$logs/locked.out" 2>"$logs/locked.err" </dev/null &
locked_pid=$!
wine_pids+=($locked_pid)
locked_shown() { grep -q "window shown" "$logs/locked.out"; }
check "aus einem Ordner ohne Schreibrecht erscheint das Hauptfenster" eventually 90 locked_shown
boxes="$(tr -d '\r' <"$logs/locked.err" | grep '^\[' || true)"
echo "$boxes"
check "eine einzige Meldung sagt, wohin die Dateien gehen" test "$(grep -c . <<<"$boxes")" -eq 1
check "die Meldung nennt %LOCALAPPDATA%\\Quaystead" grep -q "^\[Quaystead\] .*AppData.*Quaystead" <<<"$boxes"
check "XMLG liegt in %LOCALAPPDATA%\\Quaystead" test -f "$local_app_data/Quaystead/XMLG/BuildingsShort.xml"
check "im Ordner ohne Schreibrecht ist nichts angelegt" test "$(ls -A "$locked")" = quaystead.exe
windows_log="$local_app_data/Quaystead/quaystead.log"
check "das Protokoll liegt in %LOCALAPPDATA%\\Quaystead und nennt den Start" \
  grep -q " start: Quaystead [0-9.]* on Windows" "$windows_log"
check "das Protokoll nennt die Meldung" grep -q " box: Quaystead: Quaystead darf in seinem Ordner" "$windows_log"
kill "$locked_pid" 2>/dev/null || true
in_german wineserver -k 2>/dev/null || true
in_german wineserver -p
chattr -i "$locked"
# The Linux window below is found by its title: this one must be gone first.
no_window() { [ -z "$(xdotool search --onlyvisible --name '^Quaystead$' 2>/dev/null)" ]; }
check "das Fenster aus dem Ordner ohne Schreibrecht ist geschlossen" eventually 30 no_window

# ---- The same edit with the Linux build ----
chmod 700 "$linux_root/run"
printf 'MZ' >"$linux_root/Anno 1800/Bin/Win64/Anno1800.exe"
cp "$linux_program" "$linux_root/program/quaystead"
cat >"$linux_root/config/Quaystead/registry.xml" <<EOF
<Registry>
  <Key hive="HKEY_CURRENT_USER" path="SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead">
    <Value name="GameLocation">$linux_root/Anno 1800</Value>
  </Key>
</Registry>
EOF
# Started through env itself, not the function: $! is then the program's own process, which the kill below
# ends (and with it its single-instance lock).
QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$linux_root/config" XDG_RUNTIME_DIR="$linux_root/run" \
  XDG_STATE_HOME="$linux_root/state" QUAYSTEAD_TEST_BOXES=stderr QUAYSTEAD_TEST_REPORT_WINDOW=1 \
  env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LC_TIME LOCPATH="$scratch/locale" LANG=de_DE.UTF-8 \
  "$linux_root/program/quaystead" \
  >"$logs/linux.out" 2>"$logs/linux.err" &
linux_pid=$!
wine_pids+=($linux_pid)
linux_shown() { grep -q "window shown" "$logs/linux.out"; }
check "das Linux-Programm zeigt sein Fenster" eventually 60 linux_shown
linux_window="$(xdotool search --sync --onlyvisible --name '^Quaystead$' | head -n 1)"
eval "$(xdotool getwindowgeometry --shell "$linux_window")"
client_x=$X client_y=$Y
linux_mod="$linux_root/Anno 1800/mods/[ZZZ Quaystead] Ranges and Capacities"
edit_and_create_mod
check "das Linux-Programm schreibt die Modifikation" eventually 30 test -f "$linux_mod/modinfo.json"
sleep 1
kill "$linux_pid" 2>/dev/null || true
wait "$linux_pid" 2>/dev/null || true

# Apart from the header's time (line 3) and user (line 4) lines the two mods are the same bytes.
assets=data/config/export/main/asset/assets.xml
without_time_and_user() { sed -e '3,4d' "$1"; }
check "assets.xml der Windows-exe gleicht Byte für Byte dem der Linux-Fassung (ohne Zeit und Benutzer)" \
  cmp <(without_time_and_user "$mod/$assets") <(without_time_and_user "$linux_mod/$assets")
check "die Modifikation setzt den Radius des Rathauses auf 40" \
  grep -q "<SocketScopeRadius>40</SocketScopeRadius>" "$mod/$assets"
check "modinfo.json beider Fassungen ist gleich" cmp "$mod/modinfo.json" "$linux_mod/modinfo.json"
check "die Kopfzeile nennt Zeit und Benutzer" grep -q "erzeugt am : $(date +%d.%m.%Y)" "$mod/$assets"

# ---- The console program: its version, and the same mod from the values the window saved ----
cli_version="$(in_german wine "$program/quaystead-cli.exe" --version 2>"$logs/cli-version.err" </dev/null | tr -d '\r')"
check "quaystead-cli.exe --version gibt „Quaystead 18.7.3.4“ aus (ohne Bildschirm)" \
  test "$cli_version" = "Quaystead 18.7.3.4"
cp -r "$mod" "$scratch/window-mod"
rm -rf "$mod"
in_german wine "$program/quaystead-cli.exe" create-mod >"$logs/cli-create.out" 2>"$logs/cli-create.err" </dev/null &&
  cli_status=0 || cli_status=$?
tr -d '\r' <"$logs/cli-create.out"
check "quaystead-cli.exe create-mod endet mit 0 (Status $cli_status)" test "$cli_status" -eq 0
check "quaystead-cli.exe create-mod meldet die geschriebene Modifikation" grep -q "Modifikation geschrieben" \
  "$logs/cli-create.out"
check "assets.xml von quaystead-cli.exe gleicht dem des Fensters (ohne Zeit und Benutzer)" \
  cmp <(without_time_and_user "$mod/$assets") <(without_time_and_user "$scratch/window-mod/$assets")
check "modinfo.json und banner.png von quaystead-cli.exe gleichen denen des Fensters" \
  cmp "$mod/modinfo.json" "$scratch/window-mod/modinfo.json"
check "banner.png von quaystead-cli.exe gleicht dem des Fensters" \
  cmp "$mod/banner.png" "$scratch/window-mod/banner.png"
# The Linux program's command line on the Linux edit: the same mod once more.
rm -rf "$linux_mod"
XDG_CONFIG_HOME="$linux_root/config" XDG_RUNTIME_DIR="$linux_root/run" in_german env -u DISPLAY \
  "$linux_root/program/quaystead" create-mod >"$logs/linux-cli.out" 2>"$logs/linux-cli.err" || cat "$logs/linux-cli.err"
check "quaystead create-mod (Linux) gleicht quaystead-cli.exe create-mod (ohne Zeit und Benutzer)" \
  cmp <(without_time_and_user "$mod/$assets") <(without_time_and_user "$linux_mod/$assets")
check "modinfo.json von quaystead create-mod (Linux) gleicht dem von quaystead-cli.exe" \
  cmp "$mod/modinfo.json" "$linux_mod/modinfo.json"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
