#!/usr/bin/env bash
# The portable Linux program as a Steam Deck player meets it: the archive tools/build-linux-portable.sh packed,
# unpacked by an ordinary user into the home folder of a minimal Debian 12 (debootstrap --variant=minbase from
# Debian's archive, plus only the libraries the README names: no Qt, pugixml or libzip), started there on a
# virtual display with a Steam library in the home folder, as Steam keeps it on the Deck. The game is found
# without the folder picker, the window shows with the program's icon and window class, and "Modifikation
# erzeugen" writes the mod into the game's folder in that library. The executable's dynamic section names only
# the libraries listed below, and the oldest C library it needs is Debian 12's.
#   bash tools/linux-portable-test.sh [ARCHIVE]   (needs root: debootstrap and chroot)
# The minimal system is made once and kept in /var/cache/quaystead (QUAYSTEAD_CACHE).
# Ends with "N passed, N failed" and a non-zero status when a check failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir="$(pwd)"
version="$(sed -nE 's/^project\(Quaystead VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)"
name="quaystead-$version-linux-x86_64"
archive="$(realpath "${1:-build/linux-portable/$name.tar.gz}")"
cache="${QUAYSTEAD_CACHE:-/var/cache/quaystead}"

if [ "$(id -u)" -ne 0 ]; then
  echo "Der Test des portablen Programms braucht root (debootstrap, chroot)." >&2
  exit 1
fi
if [ ! -f "$archive" ]; then
  echo "Kein portables Programm $archive: erst bash tools/build-linux-portable.sh" >&2
  exit 1
fi
packages=(debootstrap xvfb xdotool x11-utils binutils openbox)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

source tools/checks.sh

# ---- What the program may link: what every desktop has (the README names the same list) ----
# The C runtime, libxcb and its extensions, xkbcommon, fontconfig with freetype (and freetype's png, brotli and
# zlib), OpenGL. Qt, pugixml, libzip, the C++ runtime and the xcb-util libraries (icccm, image, keysyms,
# render-util: not on every system, and Debian ships them static) are linked in.
allowed=" libc.so.6 libm.so.6 ld-linux-x86-64.so.2 libpthread.so.0 libdl.so.2 librt.so.1
  libxcb.so.1 libxcb-randr.so.0 libxcb-render.so.0 libxcb-shape.so.0 libxcb-shm.so.0 libxcb-sync.so.1
  libxcb-xfixes.so.0 libxcb-xkb.so.1 libxcb-xinput.so.0 libX11.so.6 libX11-xcb.so.1
  libxkbcommon.so.0 libxkbcommon-x11.so.0 libfontconfig.so.1 libfreetype.so.6 libpng16.so.16
  libbrotlidec.so.1 libz.so.1 libGL.so.1 libEGL.so.1 libOpenGL.so.0 libGLX.so.0 "
allowed=" $(echo $allowed) "
# The Debian packages of the libraries above that the program uses, and all the minimal system gets beyond
# minbase.
libraries=(libx11-6 libx11-xcb1 libxcb1 libxcb-randr0 libxcb-render0 libxcb-shape0 libxcb-shm0 libxcb-sync1 libxcb-xfixes0 libxcb-xkb1
  libxkbcommon0 libxkbcommon-x11-0 libfontconfig1 libfreetype6 zlib1g)

scratch="$(mktemp -d "${TMPDIR:-/tmp}/quaystead-portable.XXXXXX")"
xvfb_pid="" program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$window_manager_pid" ] && kill "$window_manager_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  # The system's /proc was mounted in a mount namespace of the program's own, gone with it; nothing of the
  # machine is below the scratch folder.
  rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT

mkdir -p "$scratch/unpacked"
tar -xzf "$archive" -C "$scratch/unpacked"
program="$scratch/unpacked/$name/quaystead"
check "das Archiv hält $name/quaystead, ausführbar" test -x "$program"
for file in LICENSE THIRD-PARTY.md CREDITS.md OFL.txt LIESMICH.txt README.txt; do
  check "das Archiv hält $name/$file" test -f "$scratch/unpacked/$name/$file"
done

needed="$(readelf -d "$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]$/\1/p' | sort)"
echo "Gelinkte Bibliotheken: $(echo $needed)"
foreign=""
for library in $needed; do
  [[ "$allowed" == *" $library "* ]] || foreign="$foreign $library"
done
check "readelf -d nennt nur erlaubte Bibliotheken (fremd:${foreign:- keine})" test -z "$foreign"
check "readelf -d nennt die C-Bibliothek" grep -qx "libc.so.6" <<<"$needed"
newest_glibc="$(objdump -T "$program" | grep -oE 'GLIBC_[0-9]+\.[0-9]+' | sort -uV | tail -n 1)"
echo "Neueste verlangte C-Bibliothek: $newest_glibc"
check "die C-Bibliothek von Debian 12 (2.36) genügt" \
  test "$(printf '%s\n' "$newest_glibc" GLIBC_2.36 | sort -V | tail -n 1)" = GLIBC_2.36

# ---- The minimal Debian 12, made once ----
key="$(
  echo "debootstrap $(dpkg-query -W -f='${Version}' debootstrap) bookworm minbase"
  echo "${libraries[*]}"
)"
system_archive="$cache/debian-12-minbase.tar"
if [ ! -f "$system_archive" ] || [ "$(cat "$system_archive.key" 2>/dev/null)" != "$key" ]; then
  echo "Lege ein minimales Debian 12 an (einmalig, etwa zwei Minuten) ..."
  mkdir -p "$cache"
  made="$scratch/debootstrap"
  started=$SECONDS
  debootstrap --variant=minbase --include="$(IFS=,; echo "${libraries[*]}")" bookworm "$made" \
    http://deb.debian.org/debian >"$scratch/debootstrap.log" 2>&1 ||
    { tail -n 20 "$scratch/debootstrap.log"; echo "debootstrap schlug fehl." >&2; exit 1; }
  rm -rf "$made/var/cache/apt/archives/"*.deb
  tar -C "$made" -cf "$system_archive.partial" .
  mv "$system_archive.partial" "$system_archive"
  printf '%s\n' "$key" >"$system_archive.key"
  rm -rf --one-file-system "$made"
  echo "Minimales Debian 12 angelegt in $((SECONDS - started)) s."
fi
root="$scratch/root"
mkdir -p "$root"
tar -C "$root" -xf "$system_archive"
check "im minimalen System ist kein Qt" test -z "$(find "$root/usr/lib" -name 'libQt6*' -print -quit)"
check "im minimalen System ist kein libzip und kein pugixml" \
  test -z "$(find "$root/usr/lib" \( -name 'libzip*' -o -name 'libpugixml*' \) -print -quit)"

# ---- An ordinary user with a Steam library in the home folder, as on the Deck ----
echo "deck:x:1000:1000:Deck:/home/deck:/bin/sh" >>"$root/etc/passwd"
echo "deck:x:1000:" >>"$root/etc/group"
home="$root/home/deck"
library_folder="/home/deck/.local/share/Steam"
game="$root$library_folder/steamapps/common/Anno 1800"
mkdir -p "$game/Bin/Win64" "$root/run/user/1000"
printf 'MZ' >"$game/Bin/Win64/Anno1800.exe"
printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t\t"apps"\n\t\t{\n\t\t\t"916440"\t\t"1"\n\t\t}\n\t}\n}\n' \
  "$library_folder" >"$root$library_folder/steamapps/libraryfolders.vdf"
printf '"AppState"\n{\n\t"appid"\t\t"916440"\n\t"name"\t\t"Anno 1800"\n\t"installdir"\t\t"Anno 1800"\n}\n' \
  >"$root$library_folder/steamapps/appmanifest_916440.acf"
cp "$archive" "$home/"
chown -R 1000:1000 "$home" "$root/run/user/1000"
chmod 700 "$root/run/user/1000"

# Runs a command in the minimal system as the user deck, with /proc of its own.
as_deck() {
  unshare --mount --propagation private --fork bash -c 'mount -t proc proc "$0/proc" && exec chroot \
    --userspec=1000:1000 "$0" "$@"' "$root" env -i PATH=/usr/bin:/bin HOME=/home/deck LANG=C.UTF-8 "$@"
}
as_deck tar -xzf "/home/deck/$name.tar.gz" -C /home/deck
check "der Benutzer deck entpackt das Archiv in seinen Home-Ordner" test -x "$home/$name/quaystead"
as_deck /usr/bin/ldd "/home/deck/$name/quaystead" >"$scratch/ldd.txt" 2>&1 || true
check "ldd findet im minimalen System jede Bibliothek" test -z "$(grep 'not found' "$scratch/ldd.txt")"

unset WAYLAND_DISPLAY
# The display's socket is an abstract one, which the minimal system reaches as the host does.
# -noreset: the server would start over each time its last client leaves and drop a client that
# connects meanwhile, which the tools here, coming and going one after the other, now and then are.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1920x1080x24 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
eventually 10 test -s "$scratch/display" || true
display=":$(head -n 1 "$scratch/display")"
# The window manager runs on the host, as a desktop's runs beside the program.
check "openbox verwaltet den virtuellen Bildschirm" start_window_manager "$display"

as_deck DISPLAY="$display" XDG_RUNTIME_DIR=/run/user/1000 QT_QPA_PLATFORM=xcb QUAYSTEAD_TEST_BOXES=stderr \
  QUAYSTEAD_TEST_REPORT_WINDOW=1 "/home/deck/$name/quaystead" >"$scratch/program.out" 2>"$scratch/program.err" &
program_pid=$!
shown() { grep -qs "window shown" "$scratch/program.out"; }
check "das portable Programm zeigt sein Fenster im minimalen Debian 12 (als deck)" eventually 60 shown
cat "$scratch/program.err"
check "das Spiel in der Steam-Bibliothek wird ohne Ordnerauswahl gefunden" \
  test -z "$(grep '^\[Ordnerauswahl\]' "$scratch/program.err")"
check "XMLG liegt neben dem entpackten Programm" test -f "$home/$name/XMLG/BuildingsShort.xml"

export DISPLAY="$display"
window="$(xdotool search --sync --onlyvisible --name '^Quaystead$' | head -n 1)"
check "openbox verwaltet das Fenster" managed_by_window_manager "$window"
check "WM_CLASS nennt die StartupWMClass des Menüeintrags" \
  test "$(xprop -id "$window" WM_CLASS)" = "WM_CLASS(STRING) = \"quaystead\", \"$(sed -n 's/^StartupWMClass=//p' \
  resources/linux/net.larchwick.Quaystead.desktop)\""
check "das Fenster trägt das Symbol des Programms (_NET_WM_ICON)" \
  grep -q "Icon (48 x 48)" <(xprop -id "$window" -len 100000 -notype _NET_WM_ICON)
# The town hall's radius raised to 40 by keys, then "Modifikation erzeugen" (positions in the window; the
# screen fits the window unscaled, the window scaled to the Deck's screen is the end-to-end test's).
xdotool windowfocus --sync "$window"
xdotool mousemove --sync --window "$window" 230 290 click 1
xdotool key --delay 30 Page_Up Page_Up Up Up Up
xdotool mousemove --sync --window "$window" 1057 866 click 1
mod="$game/mods/[ZZZ Quaystead] Ranges and Capacities"
check "„Modifikation erzeugen“ schreibt die Modifikation in die Steam-Bibliothek" \
  eventually 30 test -f "$mod/modinfo.json"
check "die Modifikation setzt den Radius des Rathauses auf 40" \
  grep -q "<SocketScopeRadius>40</SocketScopeRadius>" "$mod/data/config/export/main/asset/assets.xml"
check "der Record nennt das Spiel in der Steam-Bibliothek" \
  grep -q "<Value name=\"GameLocation\">$library_folder/steamapps/common/Anno 1800</Value>" \
  "$home/.config/Quaystead/registry.xml"

check "das Protokoll nennt das in der Steam-Bibliothek gefundene Spiel" grep -qF \
  "game: $library_folder/steamapps/common/Anno 1800 (found in a store's records)" "$home/.local/state/Quaystead/quaystead.log"

kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""

# The menu entry for the user alone, as a Deck player adds it in desktop mode.
as_deck "/home/deck/$name/quaystead" install-desktop-entry >"$scratch/install.out" 2>&1 || true
entry="$home/.local/share/applications/net.larchwick.Quaystead.desktop"
check "install-desktop-entry legt den Menüeintrag des Benutzers an, der das entpackte Programm startet" \
  grep -qx "Exec=\"/home/deck/$name/quaystead\"" "$entry"
check "install-desktop-entry legt das Symbol in 256 Pixeln an" \
  cmp "$home/.local/share/icons/hicolor/256x256/apps/net.larchwick.Quaystead.png" resources/linux/icons/quaystead_256.png
if command -v desktop-file-validate >/dev/null; then
  check "desktop-file-validate nimmt den angelegten Menüeintrag an" desktop-file-validate "$entry"
fi
as_deck "/home/deck/$name/quaystead" remove-desktop-entry >"$scratch/remove.out" 2>&1 || true
check "remove-desktop-entry nimmt Menüeintrag und Symbol wieder weg" \
  test ! -e "$entry" -a ! -e "$home/.local/share/icons/hicolor/48x48/apps/net.larchwick.Quaystead.png"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
