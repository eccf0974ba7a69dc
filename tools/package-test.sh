#!/usr/bin/env bash
# The Debian package as a player gets it: built with CPack from the release preset, checked with
# desktop-file-validate, appstreamcli and lintian, unpacked into a temporary root (dpkg -x) and its program
# started from there as an unprivileged user (nobody, with a home of its own) on a virtual display, with a
# fake game folder: the window appears, ~/.local/share/Quaystead/XMLG is created, and "Modifikation
# erzeugen" writes the mod.
#   bash tools/package-test.sh
# Ends with "N passed, N failed" and a non-zero status when a check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir="$(pwd)"
bash tools/ensure-packages.sh
bash tools/ensure-packages.sh --tests
bash tools/ensure-packages.sh --package

source tools/checks.sh

# Clean means no hint either (a second main category, say, is one).
silent() { local output; output="$("$@" 2>&1)" && [ -z "$output" ] || { echo "$output"; return 1; }; }
check "desktop-file-validate nimmt den Menüeintrag ohne Hinweis an" \
  silent desktop-file-validate resources/linux/net.larchwick.Quaystead.desktop
check "appstreamcli nimmt die Metainfo an" \
  appstreamcli validate --no-net resources/linux/net.larchwick.Quaystead.metainfo.xml
check "appstream-util nimmt die Metainfo an" \
  appstream-util validate --nonet resources/linux/net.larchwick.Quaystead.metainfo.xml

# The static libzip the program links (tools/static-libraries.sh; built once into the cache).
source tools/static-libraries.sh
linux_libzip
cmake --preset release -DQUAYSTEAD_LIBZIP_PREFIX="$libzip_prefix" >/dev/null
cmake --build --preset release
rm -f build/release/quaystead_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb="$(ls build/release/quaystead_*.deb)"
echo "Paket: $deb"

scratch="$(mktemp -d "${TMPDIR:-/tmp}/quaystead-package.XXXXXX")"
xvfb_pid="" program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$window_manager_pid" ] && kill "$window_manager_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
chmod 755 "$scratch"

# ---- What the package holds ----
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/files.txt"
for file in /usr/bin/quaystead /usr/share/applications/net.larchwick.Quaystead.desktop \
  /usr/share/metainfo/net.larchwick.Quaystead.metainfo.xml \
  /usr/share/icons/hicolor/48x48/apps/net.larchwick.Quaystead.png \
  /usr/share/icons/hicolor/128x128/apps/net.larchwick.Quaystead.png \
  /usr/share/icons/hicolor/256x256/apps/net.larchwick.Quaystead.png \
  /usr/share/doc/quaystead/copyright /usr/share/doc/quaystead/LICENSE /usr/share/doc/quaystead/THIRD-PARTY.md \
  /usr/share/doc/quaystead/CREDITS.md /usr/share/doc/quaystead/OFL.txt /usr/share/man/man1/quaystead.1.gz; do
  check "das Paket enthält $file" grep -qx "$file" "$scratch/files.txt"
done
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
check "die Abhängigkeiten nennen Qt 6 (von dpkg-shlibdeps)" grep -q "libqt6widgets6" <<<"$depends"
# libzip is linked in (static, deflate alone): neither it nor the crypto library Debian's shared libzip brings
# is a dependency, and the program loads neither.
check "die Abhängigkeiten nennen kein libzip (es ist eingebunden)" test -z "$(grep -o "libzip[^,]*" <<<"$depends")"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/bin/quaystead >"$scratch/quaystead"
needed="$(readelf -d "$scratch/quaystead" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
echo "NEEDED: $(tr '\n' ' ' <<<"$needed")"
check "das Programm braucht kein libzip und kein libcrypto (readelf -d)" \
  test -z "$(grep -E '^lib(zip|crypto|bz2|lzma|zstd)\.' <<<"$needed")"
check "das Programm braucht zlib (readelf -d)" grep -q '^libz\.so' <<<"$needed"

# ---- lintian: its errors fail the test, its other findings are shown ----
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1 || true
cat "$scratch/lintian.txt"
check "lintian meldet keine Fehler" test "$(grep -c '^E:' "$scratch/lintian.txt")" -eq 0

# ---- The installed program, started as nobody ----
root="$scratch/root"
dpkg -x "$deb" "$root"
home="$scratch/home"
game="$home/Games/Anno 1800"
mkdir -p "$home/.config/Quaystead" "$game/Bin/Win64" "$scratch/run"
printf 'MZ' >"$game/Bin/Win64/Anno1800.exe"
cat >"$home/.config/Quaystead/registry.xml" <<EOF
<Registry>
  <Key hive="HKEY_CURRENT_USER" path="SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead">
    <Value name="GameLocation">$game</Value>
  </Key>
</Registry>
EOF
chown -R nobody:nogroup "$home" "$scratch/run"
chmod 700 "$scratch/run"

unset WAYLAND_DISPLAY
# -noreset: the server would start over each time its last client leaves and drop a client that
# connects meanwhile, which the tools here, coming and going one after the other, now and then are.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1920x1080x24 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
eventually 10 test -s "$scratch/display" || true
display=":$(head -n 1 "$scratch/display")"
check "openbox verwaltet den virtuellen Bildschirm" start_window_manager "$display"

setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all \
  env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$display" XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=xcb \
  QUAYSTEAD_TEST_BOXES=stderr QUAYSTEAD_TEST_REPORT_WINDOW=1 "$root/usr/bin/quaystead" \
  >"$scratch/program.out" 2>"$scratch/program.err" &
program_pid=$!
shown() { grep -qs "window shown" "$scratch/program.out"; }
check "das installierte Programm zeigt sein Fenster (als nobody)" eventually 60 shown
cat "$scratch/program.err"
data="$home/.local/share/Quaystead"
check "~/.local/share/Quaystead/XMLG ist angelegt" test -f "$data/XMLG/BuildingsShort.xml"
check "neben dem Programm ist nichts angelegt" test ! -e "$root/usr/bin/XMLG"
check "PRGPath im Record nennt den Datenordner" \
  grep -q "<Value name=\"PRGPath\">$data/</Value>" "$home/.config/Quaystead/registry.xml"

# The town hall's radius raised to 40 by keys, then "Modifikation erzeugen" (positions in the window).
export DISPLAY="$display"
window="$(xdotool search --sync --onlyvisible --name '^Quaystead$' | head -n 1)"
check "openbox verwaltet das Fenster" managed_by_window_manager "$window"
# The desktop finds the menu entry by the class part of WM_CLASS and shows the window's own icon.
check "WM_CLASS nennt die StartupWMClass des Menüeintrags" \
  test "$(xprop -id "$window" WM_CLASS)" = "WM_CLASS(STRING) = \"quaystead\", \"$(sed -n 's/^StartupWMClass=//p' \
  "$root/usr/share/applications/net.larchwick.Quaystead.desktop")\""
check "das Fenster trägt das Symbol des Programms (_NET_WM_ICON)" \
  grep -q "Icon (48 x 48)" <(xprop -id "$window" -len 100000 -notype _NET_WM_ICON)
xdotool windowfocus --sync "$window"
xdotool mousemove --sync --window "$window" 230 290 click 1
xdotool key --delay 30 Page_Up Page_Up Up Up Up
xdotool mousemove --sync --window "$window" 1057 866 click 1
mod="$game/mods/[ZZZ Quaystead] Ranges and Capacities"
check "„Modifikation erzeugen“ schreibt die Modifikation" eventually 30 test -f "$mod/modinfo.json"
check "die Modifikation setzt den Radius des Rathauses auf 40" \
  grep -q "<SocketScopeRadius>40</SocketScopeRadius>" "$mod/data/config/export/main/asset/assets.xml"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""
log="$home/.local/state/Quaystead/quaystead.log"
version="$(sed -nE 's/^project\(Quaystead VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
check "das Protokoll nennt den Start mit Version und System" grep -qF " start: Quaystead $version on Linux" "$log"
check "das Protokoll nennt das Spiel aus dem Record" grep -qF "game: $game (from the record)" "$log"
check "das Protokoll nennt die erzeugte Modifikation" grep -qF "create mod: written with 1 changed value: $mod" "$log"
# Nothing but the program's own folders in the home folder (and fontconfig's cache, which the system's
# font library keeps for every program).
printf 'a file where the log folder would be' >"$home/blocked"
chown nobody:nogroup "$home/blocked"
written="$(cd "$home" && find . -type f ! -path ./blocked ! -path './.config/Quaystead/*' ! -path './.local/share/Quaystead/*' \
  ! -path './.local/state/Quaystead/*' ! -path './.cache/fontconfig/*' ! -path './Games/*' | sort)"
check "außerhalb der eigenen Ordner ist nichts geschrieben (${written:-nichts})" test -z "$written"
# A log folder that cannot be written stops nothing: the next start, with a file where the log's folder
# would be, shows its window all the same.
setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all \
  env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$display" XDG_RUNTIME_DIR="$scratch/run" QT_QPA_PLATFORM=xcb \
  XDG_STATE_HOME="$home/blocked" QUAYSTEAD_TEST_BOXES=stderr QUAYSTEAD_TEST_REPORT_WINDOW=1 \
  "$root/usr/bin/quaystead" >"$scratch/program.out" 2>"$scratch/program.err" &
program_pid=$!
check "mit einem Protokollordner, der nicht angelegt werden kann, erscheint das Fenster" eventually 60 shown
if [ "$failed" -ne 0 ]; then
  echo "Fehlerausgabe des Programms:"
  cat "$scratch/program.err"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
