#!/usr/bin/env bash
# Builds the portable Linux program, one self-contained executable, and packs
# build/linux-portable/quaystead-<version>-linux-x86_64.tar.gz:
#   bash tools/build-linux-portable.sh              everything (libraries from the cache when present)
#   bash tools/build-linux-portable.sh --libraries  only the static libraries (Qt, libzip) into the cache
#   bash tools/build-linux-portable.sh --cached     exit status 0 when the cached libraries fit this machine
# Qt (qtbase with the xcb platform plugin) is built statically from Debian's own qt6-base source, the version
# of the installed Qt, as for the Windows program; libzip is the static one every Linux build links
# (tools/static-libraries.sh), and pugixml is compiled in. What every desktop has stays a shared library
# (tools/linux-portable-test.sh lists it): the C runtime, libxcb and its extensions, xkbcommon, fontconfig and
# freetype; the C++ runtime is linked in. The xcb-util libraries, which not every system has, are linked in from
# Debian's static archives. The first run takes about 12 minutes on 8 cores; the libraries land in /var/cache/quaystead (QUAYSTEAD_CACHE), keyed by the source
# versions, the compiler's and the development packages' versions and the configure options.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir="$(pwd)"

mode="${1:-all}"
# The machine may be shared with other builds: at most 8 compilers at once, and at low priority.
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
jobs="${QUAYSTEAD_LINUX_JOBS:-$jobs}"
multiarch=x86_64-linux-gnu

# The X and font libraries Qt's xcb plugin is built against (their headers and, for the xcb-util ones, the
# static archives the program links).
x_packages=(
  libxcb1-dev libxcb-randr0-dev libxcb-render0-dev libxcb-shape0-dev libxcb-shm0-dev libxcb-sync-dev
  libxcb-xfixes0-dev libxcb-xkb-dev libxcb-xinput-dev
  libxcb-icccm4-dev libxcb-image0-dev libxcb-keysyms1-dev libxcb-render-util0-dev libxcb-cursor-dev
  libxcb-util-dev libx11-dev libx11-xcb-dev libxkbcommon-dev libxkbcommon-x11-dev libfontconfig-dev
  libfreetype-dev
)
# Linked in from Debian's static archives, by the name of the component Qt's xcb plugin finds them under.
xcb_util_libraries=(ICCCM:xcb-icccm IMAGE:xcb-image KEYSYMS:xcb-keysyms RENDERUTIL:xcb-render-util)
packages=(
  cmake ninja-build pkg-config dpkg-dev xz-utils g++ zlib1g-dev
  qt6-base-dev qt6-base-dev-tools libzip-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  nlohmann-json3-dev "${x_packages[@]}"
)

source tools/static-libraries.sh

qt_version="" qt_prefix="" qt_key="" qt_options=()
qt_settings() {
  qt_version="$(source_version qt6-base-dev)"
  qt_prefix="$cache/qt-$qt_version-linux-static"
  # qtbase's Core, Gui and Widgets with the xcb platform plugin only; Qt's own copies of harfbuzz, pcre, png
  # and jpeg are linked in. No OpenGL, D-Bus, GLib or session management: nothing the window needs, and each
  # would be one more library the player's system must have. Xlib stays: through it alone Qt sets the
  # window's ICCCM title (WM_NAME), which some window managers and tools read.
  qt_options=(
    -static -release -optimize-size -nomake examples -nomake tests
    -qpa xcb -xcb -no-opengl -no-dbus -no-vulkan -no-icu -no-zstd -no-glib -no-openssl
    -no-gtk -no-feature-sessionmanager -no-libudev -no-evdev -no-libinput -no-mtdev -no-tslib -no-linuxfb
    -no-directfb -no-eglfs -no-kms -no-gbm
    -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml
    -fontconfig -system-freetype -qt-zlib -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-pcre -qt-doubleconversion
  )
  qt_key="$(
    echo "qt6-base $qt_version"
    linux_compiler_key
    local package
    for package in "${x_packages[@]}"; do echo "$package $(package_version "$package")"; done
    echo "${qt_options[*]}"
  )"
}

build_qt() {
  qt_settings
  if cached "$qt_prefix" "$qt_key"; then
    echo "Qt $qt_version für Linux aus dem Zwischenspeicher: $qt_prefix"
    return 0
  fi
  echo "Baue Qt $qt_version statisch für Linux nach $qt_prefix (einmalig, etwa 12 Minuten auf 8 Kernen) ..."
  local work="$cache/work/qt6-base-linux" started=$SECONDS
  rm -rf "$qt_prefix" "$work"
  mkdir -p "$work/build"
  fetch_source qt6-base "$qt_version" "$work/source"
  # The static libraries record the absolute install prefix, so the cache is used at this path only.
  (cd "$work/build" && nice -n 10 "$work/source/configure" -prefix "$qt_prefix" "${qt_options[@]}" -- -G Ninja) \
    >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log"; echo "Qt ließ sich nicht konfigurieren: $work/configure.log" >&2; exit 1; }
  nice -n 10 cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; echo "Qt ließ sich nicht bauen: $work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1
  mark_cached "$qt_prefix" "$qt_key"
  rm -rf "$work"
  echo "Qt gebaut in $((SECONDS - started)) s."
}

build_program() {
  local build="$source_dir/build/linux-portable" started=$SECONDS version staging archive name library
  local pugixml_source
  pugixml_source="$(bash tools/fetch-debian-source.sh pugixml)"
  local static_archives=()
  for library in "${xcb_util_libraries[@]}"; do
    static_archives+=("-DXCB_${library%%:*}_LIBRARY=/usr/lib/$multiarch/lib${library#*:}.a")
  done
  QUAYSTEAD_LINUX_PREFIXES="$qt_prefix" cmake --preset linux-portable -DQUAYSTEAD_LIBZIP_PREFIX="$libzip_prefix" \
    -DQUAYSTEAD_PUGIXML_SOURCE_DIR="$pugixml_source" "${static_archives[@]}" >/dev/null
  CMAKE_BUILD_PARALLEL_LEVEL="$jobs" nice -n 10 cmake --build --preset linux-portable --target quaystead

  version="$(sed -nE 's/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/\1/p' "$build/CMakeCache.txt")"
  name="quaystead-$version-linux-x86_64"
  staging="$build/package/$name"
  archive="$build/$name.tar.gz"
  rm -rf "$build/package" "$archive"
  mkdir -p "$staging"
  strip -o "$staging/quaystead" "$build/src/app/quaystead"
  local file
  for file in "${package_files[@]}"; do
    cp "$source_dir/$file" "$staging/$(basename "$file")"
  done
  # Fixed times, owners and order, so the same program always gives the same archive.
  local epoch="${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || echo 0)}"
  (cd "$build/package" && LC_ALL=C tar --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --mode='u+rwX,go+rX,go-w' -cf - "$name" | gzip -9 -n >"$archive")
  echo "Portables Linux-Programm gebaut in $((SECONDS - started)) s: $archive"
  echo "quaystead: $(stat -c %s "$staging/quaystead") Bytes"
}

# What the archive carries beside the program: the licences, the credits and a short guide in German and
# English.
package_files=(LICENSE THIRD-PARTY.md resources/CREDITS.md resources/fonts/OFL.txt resources/linux/LIESMICH.txt
  resources/linux/README.txt)

case "$mode" in
  all | --libraries | --cached) ;;
  *) echo "Aufruf: bash tools/build-linux-portable.sh [--libraries | --cached]" >&2; exit 2 ;;
esac
if [ "$mode" = "--cached" ]; then
  qt_settings
  cached "$qt_prefix" "$qt_key"
  exit
fi
ensure_packages
ensure_source_entries
mkdir -p "$cache"
# One lock for each program's libraries: the two builds share no prefix and no work folder.
exec 9>"$cache/.lock-linux"
flock 9
build_qt
# The same libzip as every Linux build's (tools/static-libraries.sh).
linux_libzip
# The libraries are built; the program's own build needs no lock.
flock -u 9
[ "$mode" = "--libraries" ] && exit 0
build_program
