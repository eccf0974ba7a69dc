#!/usr/bin/env bash
# Builds the Windows program quaystead.exe here on Debian, cross-compiled with mingw-w64, and packs
# build/windows-cross/quaystead-<version>-windows-x64.zip:
#   bash tools/build-windows.sh              everything (libraries from the cache when present)
#   bash tools/build-windows.sh --libraries  only the static libraries (Qt, libzip) into the cache
#   bash tools/build-windows.sh --cached     exit status 0 when the cached libraries fit this machine's packages
# Debian has no Qt for mingw-w64, so a static qtbase is built from Debian's own qt6-base source (the version of
# the installed host Qt, whose moc, rcc and uic the cross build uses). The first run takes about 15 minutes on
# 8 cores; the libraries land in /var/cache/quaystead (QUAYSTEAD_CACHE), keyed by the source version, the
# compiler's version and the configure options, and later runs reuse them (about 3-5 minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir="$(pwd)"

mode="${1:-all}"
# The machine may be shared with other builds: at most 8 compilers at once, and at low priority.
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
jobs="${QUAYSTEAD_WINDOWS_JOBS:-$jobs}"
triplet=x86_64-w64-mingw32

packages=(
  cmake ninja-build pkg-config dpkg-dev xz-utils zip
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev
  qt6-base-dev qt6-base-dev-tools libzip-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  wine wine64
)

source tools/static-libraries.sh

write_toolchain() {
  cat >"$1" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triplet-gcc-posix)
set(CMAKE_CXX_COMPILER $triplet-g++-posix)
set(CMAKE_RC_COMPILER $triplet-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triplet \${CMAKE_INSTALL_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

compiler_key() {
  echo "g++-mingw-w64-x86-64-posix $(package_version g++-mingw-w64-x86-64-posix)"
  echo "mingw-w64-x86-64-dev $(package_version mingw-w64-x86-64-dev)"
  echo "libz-mingw-w64-dev $(package_version libz-mingw-w64-dev)"
}

qt_version="" qt_prefix="" qt_key="" qt_options=()
qt_settings() {
  qt_version="$(source_version qt6-base-dev)"
  qt_prefix="$cache/qt-$qt_version-mingw-static"
  # Only qtbase's Core, Gui and Widgets with the windows platform plugin and the windowsvista style; Qt's own
  # copies of its third-party libraries are linked in, so the exe needs no DLL beyond Windows' own.
  # The +dfsg source lacks src/3rdparty/wintab (tablet events) and Direct2D; Qt 6.4's DirectWrite font
  # database is compiled only with Direct2D but called whenever directwrite3 is on, so that is off too.
  qt_options=(
    -xplatform win32-g++ -static -static-runtime -release -optimize-size
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-vulkan -no-icu -no-zstd -no-glib -no-openssl
    -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-tabletevent -no-direct2d -no-feature-directwrite3
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
  )
  qt_key="$(
    echo "qt6-base $qt_version"
    echo "qt6-base-dev-tools $(package_version qt6-base-dev-tools)"
    compiler_key
    echo "${qt_options[*]}"
  )"
}

build_qt() {
  qt_settings
  if cached "$qt_prefix" "$qt_key"; then
    echo "Qt $qt_version für Windows aus dem Zwischenspeicher: $qt_prefix"
    return 0
  fi
  echo "Baue Qt $qt_version statisch für Windows nach $qt_prefix (einmalig, etwa 15 Minuten) ..."
  local work="$cache/work/qt6-base" started=$SECONDS
  rm -rf "$qt_prefix" "$work"
  mkdir -p "$work"
  fetch_source qt6-base "$qt_version" "$work/source"
  write_toolchain "$work/toolchain.cmake"
  mkdir -p "$work/build"
  # The static libraries record the absolute install prefix, so the cache is used at this path only.
  (cd "$work/build" && nice -n 10 "$work/source/configure" -prefix "$qt_prefix" -qt-host-path /usr \
    "${qt_options[@]}" -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log"; echo "Qt ließ sich nicht konfigurieren: $work/configure.log" >&2; exit 1; }
  nice -n 10 cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; echo "Qt ließ sich nicht bauen: $work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1
  mark_cached "$qt_prefix" "$qt_key"
  rm -rf "$work"
  echo "Qt gebaut in $((SECONDS - started)) s."
}

# Builds Debian's source package $1 (the version of the installed package $2) with CMake for mingw-w64 as a
# static library into the cache; the remaining arguments are its CMake options. Sets library_prefix.
library_prefix=""
build_library() {
  local package="$1" installed="$2" version key work started=$SECONDS
  shift 2
  version="$(source_version "$installed")"
  library_prefix="$cache/$package-$version-mingw-static"
  key="$(
    echo "$package $version"
    compiler_key
    echo "$*"
  )"
  if cached "$library_prefix" "$key"; then
    echo "$package $version für Windows aus dem Zwischenspeicher: $library_prefix"
    return 0
  fi
  echo "Baue $package $version statisch für Windows nach $library_prefix ..."
  work="$cache/work/$package"
  rm -rf "$library_prefix" "$work"
  mkdir -p "$work"
  fetch_source "$package" "$version" "$work/source"
  write_toolchain "$work/toolchain.cmake"
  nice -n 10 cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$library_prefix" "$@" \
    >"$work/build.log" 2>&1 &&
    nice -n 10 cmake --build "$work/build" --parallel "$jobs" >>"$work/build.log" 2>&1 &&
    cmake --install "$work/build" >>"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; echo "$package ließ sich nicht bauen: $work/build.log" >&2; exit 1; }
  mark_cached "$library_prefix" "$key"
  rm -rf "$work"
  echo "$package gebaut in $((SECONDS - started)) s."
}

libzip_prefix=""
build_libraries() {
  build_qt
  # Windows' own crypto instead of OpenSSL; only deflate, which the template archive uses. zlib is Debian's
  # static libz.a for mingw: with its import library the exe would need zlib1.dll.
  build_library libzip libzip-dev -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DENABLE_OPENSSL=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF \
    -DENABLE_WINDOWS_CRYPTO=ON -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DZLIB_INCLUDE_DIR=/usr/$triplet/include -DZLIB_LIBRARY=/usr/$triplet/lib/libz.a
  libzip_prefix="$library_prefix"
}

build_program() {
  local build="$source_dir/build/windows-cross" started=$SECONDS version staging archive
  export QUAYSTEAD_WINDOWS_PREFIXES="$qt_prefix;$libzip_prefix"
  # pugixml is compiled into the program from its sources, as in every cross build.
  local pugixml_source
  pugixml_source="$(bash tools/fetch-debian-source.sh pugixml)"
  # The build runs its own generators (template archive, start-up pictures) as Windows programs under Wine,
  # in a Wine prefix of the build tree's own.
  mkdir -p "$build"
  export WINEPREFIX="$build/wine-prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1 </dev/null
    wineserver -w
  fi
  # The same sources give the same bytes: the embedded files carry the last commit's time (rcc), the exe no
  # link time (the preset's --no-insert-timestamp), and the zip's entries that time too.
  export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || echo 0)}"
  cmake --preset windows-cross -DQUAYSTEAD_PUGIXML_SOURCE_DIR="$pugixml_source" >/dev/null
  CMAKE_BUILD_PARALLEL_LEVEL="$jobs" nice -n 10 cmake --build --preset windows-cross --target quaystead quaystead-cli bare_window controls_window
  wineserver -k 2>/dev/null || true

  version="$(sed -nE 's/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/\1/p' "$build/CMakeCache.txt")"
  staging="$build/package"
  archive="$build/quaystead-$version-windows-x64.zip"
  rm -rf "$staging" "$archive"
  mkdir -p "$staging"
  $triplet-strip -o "$staging/quaystead.exe" "$build/src/app/quaystead.exe"
  $triplet-strip -o "$staging/quaystead-cli.exe" "$build/src/app/quaystead-cli.exe"
  local file
  for file in "${package_files[@]}"; do
    # Windows line ends, so that every editor there shows the lines.
    sed 's/$/\r/' "$source_dir/$file" >"$staging/$(basename "$file")"
  done
  # Fixed times and order, so the same program always gives the same archive.
  find "$staging" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
  (cd "$staging" && LC_ALL=C zip -q -X -9 "$archive" $(LC_ALL=C ls))
  echo "Windows-Programm gebaut in $((SECONDS - started)) s: $archive"
  echo "quaystead.exe: $(stat -c %s "$staging/quaystead.exe") Bytes"
  echo "quaystead-cli.exe: $(stat -c %s "$staging/quaystead-cli.exe") Bytes"
}

# What the zip carries beside the exe: the licences, the credits and a short guide in German and English.
package_files=(LICENSE THIRD-PARTY.md resources/CREDITS.md resources/fonts/OFL.txt resources/windows/LIESMICH.txt
  resources/windows/README.txt)

mode_check() {
  case "$mode" in
    all | --libraries | --cached) ;;
    *) echo "Aufruf: bash tools/build-windows.sh [--libraries | --cached]" >&2; exit 2 ;;
  esac
}

mode_check
if [ "$mode" = "--cached" ]; then
  qt_settings
  cached "$qt_prefix" "$qt_key"
  exit
fi
ensure_packages
ensure_source_entries
mkdir -p "$cache"
# One lock for each program's libraries: the two builds share no prefix and no work folder.
exec 9>"$cache/.lock-windows"
flock 9
build_libraries
# The libraries are built; the program's own build needs no lock.
flock -u 9
[ "$mode" = "--libraries" ] && exit 0
build_program
