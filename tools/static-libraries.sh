# Shared by the scripts that build a self-contained program (tools/build-windows.sh, tools/build-linux-portable.sh):
# Debian's packages and source packages, and the cache of static libraries built from Debian's sources.
# Source it after setting `packages` (the Debian packages the build needs) and `jobs`.
#   ensure_packages         installs what of `packages` is missing (as root), else prints the line to run
#   ensure_source_entries   adds deb-src entries for Debian's own archives when apt knows no source packages
#   fetch_source P V DIR    Debian's source package P at version V, patches applied, unpacked into DIR
#   cached PREFIX KEY       status 0 when PREFIX holds a finished build made with KEY
#   mark_cached PREFIX KEY  records KEY in PREFIX, the last step of a build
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
