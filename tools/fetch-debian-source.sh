#!/usr/bin/env bash
# Fetches the upstream sources of one of Debian's source packages (the version of the machine's release) into
# build/third-party/ and prints the unpacked folder: bash tools/fetch-debian-source.sh PACKAGE
# Cross builds use it for libraries Debian packages only for the host (pugixml for the Windows side). apt-get
# verifies the download against the release's signed index; a private list of source entries is used, so the
# machine's apt configuration stays as it is. A folder fetched before is used again.
set -euo pipefail
cd "$(dirname "$0")/.."
package="$1"
third_party="$PWD/build/third-party"
mkdir -p "$third_party"
existing="$(find "$third_party" -maxdepth 1 -type d -name "${package}-[0-9]*" | sort | tail -1)"
if [ -n "$existing" ]; then
  echo "$existing"
  exit 0
fi

. /etc/os-release
work="$(mktemp -d "${TMPDIR:-/tmp}/quaystead-source.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/download"
echo "deb-src http://deb.debian.org/debian ${VERSION_CODENAME} main" >"$work/sources.list"
apt_options=(-q -o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update >/dev/null
(cd "$work/download" && apt-get "${apt_options[@]}" --download-only source "$package" >/dev/null)
archive="$(find "$work/download" -maxdepth 1 -name "${package}_*.orig.tar.*" | head -1)"
if [ -z "$archive" ]; then
  echo "Die Quellen von $package ließen sich nicht laden." >&2
  exit 1
fi
version="$(basename "$archive" | sed -E "s/^${package}_(.*)\.orig\.tar\..*$/\1/")"
mkdir -p "$work/unpacked"
tar -xf "$archive" -C "$work/unpacked"
unpacked="$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d | head -1)"
mv "$unpacked" "$third_party/${package}-${version}"
echo "$third_party/${package}-${version}"
