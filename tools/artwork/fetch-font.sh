#!/bin/sh
# Copies the window font Heuristica (SIL OFL 1.1, Reserved Font Name "Heuristica") and its licence text out of
# Debian's packages into resources/fonts/. The files are committed, so this is needed only to check or renew them.
# The licence does not allow a converted font under the same name, so the OpenType files are copied unchanged.
set -eu
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get download texlive-fonts-extra texlive-fonts-extra-doc
dpkg-deb --fsys-tarfile texlive-fonts-extra_*.deb | tar -x ./usr/share/texlive/texmf-dist/fonts/opentype/public/heuristica/
dpkg-deb --fsys-tarfile texlive-fonts-extra-doc_*.deb | tar -x ./usr/share/doc/texlive-doc/fonts/heuristica/
fonts=usr/share/texlive/texmf-dist/fonts/opentype/public/heuristica
echo "ff0685a555984e9036a6607d477d773581d84d2ea3bb508686b13317d8358dae  $fonts/Heuristica-Regular.otf" | sha256sum -c
cp "$fonts/Heuristica-Regular.otf" "$fonts/Heuristica-Bold.otf" "$repo/resources/fonts/"
gunzip -c usr/share/doc/texlive-doc/fonts/heuristica/OFL.txt.gz > "$repo/resources/fonts/OFL.txt"
