#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# As root it runs apt-get; as another user it prints the one line to run and stops.
set -euo pipefail

# The line a user who is not root runs first, in the system's language (German or English): with sudo where
# the system has it, else as root through su (a Debian installed with a root password has no sudo).
#   bash tools/ensure-packages.sh --missing-line PACKAGE...   prints it (the other build scripts use this)
missing_line() {
  local command="apt-get install -y $*" language="${LANGUAGE:-${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}}"
  if command -v sudo >/dev/null 2>&1; then
    case "$language" in
      de*) echo "Es fehlen Pakete. Bitte einmal ausführen:" ;;
      *) echo "Some packages are missing. Please run once:" ;;
    esac
    echo "sudo $command"
  else
    case "$language" in
      de*) echo "Es fehlen Pakete. Bitte einmal als root ausführen (su fragt nach dem Passwort von root):" ;;
      *) echo "Some packages are missing. Please run once as root (su asks for root's password):" ;;
    esac
    echo "su -c '$command'"
  fi
}
if [ "${1:-}" = "--missing-line" ]; then
  shift
  missing_line "$@"
  exit 0
fi

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev libgl-dev
  libpugixml-dev zlib1g-dev nlohmann-json3-dev libfontconfig-dev
  # libzip is linked in, built once from Debian's source package of the installed libzip-dev's version
  # (tools/static-libraries.sh): apt-get source unpacks it with dpkg-dev's dpkg-source.
  libzip-dev dpkg-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # Qt's Linguist tools (lupdate, lrelease and their CMake functions) and Qt's own German and English texts.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)
if [ "${1:-}" = "--tests" ]; then
  # locales: the date-time test compiles a German locale with localedef from its sources.
  # openbox: a window manager that draws frames, for the tests of the window's outer size and placement.
  # tzdata: the date tests run in named time zones (America/Havana, Europe/Berlin).
  packages+=(xvfb xauth xdotool locales tzdata openbox x11-utils)
fi
# The fuzz targets are built with clang and its libFuzzer runtime (tools/fuzz.sh).
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi
# The Debian package is made by CPack (dpkg-shlibdeps) and checked by tools/package-test.sh.
if [ "${1:-}" = "--package" ]; then
  packages=(dpkg-dev desktop-file-utils appstream appstream-util lintian x11-utils)
fi
# The Windows side is cross-compiled and its tests run under Wine (tools/wine-tests.sh); the game-archive
# reader needs zlib built for Windows.
if [ "${1:-}" = "--wine" ]; then
  # icoutils and unzip: the exe's icon and version record and the zip, read by the Windows program's tests.
  packages=(cmake ninja-build googletest nlohmann-json3-dev locales xvfb g++-mingw-w64-x86-64-posix
    libz-mingw-w64-dev wine wine64 icoutils unzip)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  missing_line "${missing[@]}"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Several builds may install at once: wait for the package lock instead of failing on it.
apt-get -o DPkg::Lock::Timeout=900 update -qq
apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
