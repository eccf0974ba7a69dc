# shellcheck shell=bash
# Shared by the scripts that build a self-contained program (tools/build-windows.sh, tools/build-linux-portable.sh)
# and by every Linux build for its libzip: Debian's packages and source packages, and the cache of static
# libraries built from Debian's sources.
# Source it after setting `packages` (the Debian packages the build needs) and `jobs`.
#   ensure_packages         installs what of `packages` is missing (as root), else prints the line to run
#   ensure_source_entries   adds deb-src entries for Debian's own archives when apt knows no source packages
#   fetch_source P V DIR    Debian's source package P at version V, patches applied, unpacked into DIR
#   cached PREFIX KEY       status 0 when PREFIX holds a finished build made with KEY
#   mark_cached PREFIX KEY  records KEY in PREFIX, the last step of a build
#   linux_compiler_key      the host compiler's and C library's versions, part of every Linux library's key
#   linux_libzip            the static libzip every Linux build links (below); sets libzip_prefix
# Every Linux build (tools/test.sh, tools/start.sh, tools/fuzz.sh, tools/package-test.sh and the portable
# program) gets its libzip from here first:
#   bash tools/static-libraries.sh --libzip   builds it into the cache when it is not there (as root)
cache="${QUAYSTEAD_CACHE:-/var/cache/quaystead}"

package_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true
}
source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || true
}

ensure_packages() {
  local missing=() package
  for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    bash "$(dirname "${BASH_SOURCE[0]}")/ensure-packages.sh" --missing-line "${missing[@]}"
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=900 update -qq
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries; they are added for the same archives and suites as the deb ones.
ensure_source_entries() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "apt kennt keine Quellpakete (deb-src). Bitte als root ausführen." >&2
    exit 1
  fi
  local list=/etc/apt/sources.list.d/quaystead-deb-src.sources file
  : >"$list.new"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ "$file" = "$list" ] && continue
    # Only Debian's own archives: the stanzas signed with Debian's archive keyring.
    awk -v RS= -v ORS='\n\n' '/debian-archive-keyring/ && /(^|\n)Types:[^\n]*deb/' "$file" |
      sed -E 's/^Types:.*/Types: deb-src/' >>"$list.new"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb[[:space:]].*debian' /etc/apt/sources.list | sed -E 's/^deb[[:space:]]/deb-src /' \
      >/etc/apt/sources.list.d/quaystead-deb-src.list || true
  fi
  mv "$list.new" "$list"
  apt-get -o DPkg::Lock::Timeout=900 update -qq
}

fetch_source() {
  local package="$1" version="$2" target="$3" download
  download="$(mktemp -d "$cache/download.XXXXXX")"
  # apt fetches as its own user _apt where that user may write.
  chmod 755 "$download"
  (cd "$download" && apt-get source -qq "$package=$version" >/dev/null)
  rm -rf "$target"
  mv "$(find "$download" -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$target"
  rm -rf "$download"
}

cached() {
  [ -f "$1/.quaystead-key" ] && [ "$(cat "$1/.quaystead-key")" = "$2" ]
}
# The key is written last: a build cut short leaves no key and is done again next time.
mark_cached() {
  printf '%s\n' "$2" >"$1/.quaystead-key"
}

linux_compiler_key() {
  echo "g++ $(package_version g++) $(g++ -dumpfullversion 2>/dev/null || true)"
  echo "libc6-dev $(package_version libc6-dev)"
  echo "zlib1g-dev $(package_version zlib1g-dev)"
}

# libzip from Debian's own source, static, with deflate alone, which the template archive uses, and no crypto
# library: Debian's shared libzip.so.4 brings libcrypto.so.3 (about 1.45 MB of the editor's resident memory and
# its loading at every start), libbz2, liblzma and libzstd into the process, for an archive the program packs
# itself and never encrypts. The Windows program's libzip is built by tools/build-windows.sh.
# Once on a machine: about 15 seconds, the source from Debian's archive included.
libzip_prefix=""
linux_libzip() {
  local version key work started=$SECONDS
  local options=(-DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
    -DENABLE_OPENSSL=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF
    -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON)
  version="$(source_version libzip-dev)"
  if [ -z "$version" ]; then
    echo "libzip-dev ist nicht installiert (bash tools/ensure-packages.sh)." >&2
    exit 1
  fi
  libzip_prefix="$cache/libzip-$version-linux-static"
  key="$(
    echo "libzip $version"
    linux_compiler_key
    echo "${options[*]}"
  )"
  cached "$libzip_prefix" "$key" && return 0
  if [ "$(id -u)" -ne 0 ] && ! { mkdir -p "$cache" 2>/dev/null && [ -w "$cache" ]; }; then
    echo "libzip wird einmal statisch aus Debians Quellpaket gebaut (etwa 15 Sekunden). Bitte einmal als root" \
      "ausführen: bash tools/static-libraries.sh --libzip" >&2
    exit 1
  fi
  ensure_source_entries
  mkdir -p "$cache"
  # One build at a time; whoever waited finds it finished.
  exec 8>"$cache/.lock-libzip-linux"
  flock 8
  if ! cached "$libzip_prefix" "$key"; then
    echo "Baue libzip $version statisch für Linux nach $libzip_prefix ..."
    work="$cache/work/libzip-linux"
    rm -rf "$libzip_prefix" "$work"
    mkdir -p "$work"
    fetch_source libzip "$version" "$work/source"
    nice -n 10 cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$libzip_prefix" -DCMAKE_INSTALL_LIBDIR=lib "${options[@]}" \
      >"$work/build.log" 2>&1 &&
      nice -n 10 cmake --build "$work/build" --parallel "${jobs:-4}" >>"$work/build.log" 2>&1 &&
      cmake --install "$work/build" >>"$work/build.log" 2>&1 ||
      { tail -n 40 "$work/build.log"; echo "libzip ließ sich nicht bauen: $work/build.log" >&2; exit 1; }
    mark_cached "$libzip_prefix" "$key"
    rm -rf "$work"
    echo "libzip gebaut in $((SECONDS - started)) s."
  fi
  flock -u 8
  exec 8>&-
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  case "${1:-}" in
    --libzip)
      cd "$(dirname "$0")/.."
      packages=(cmake ninja-build g++ dpkg-dev zlib1g-dev libzip-dev)
      ensure_packages
      linux_libzip
      echo "libzip: $libzip_prefix"
      ;;
    *) echo "Aufruf: bash tools/static-libraries.sh --libzip" >&2; exit 2 ;;
  esac
fi
