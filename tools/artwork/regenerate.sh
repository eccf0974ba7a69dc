#!/bin/sh
# Regenerates every generated picture in resources/images and resources/backgrounds, byte for byte.
#
# Needs Debian's python3-numpy, python3-pil and librsvg2-bin (installed below when missing) and, once, the npm
# registry for the game-icons.net glyphs (@iconify-json/game-icons, pinned), which go to a temporary folder only.
# The build itself needs none of this: the pictures are committed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
glyphs_version=1.2.4

missing=""
for package in python3-numpy python3-pil librsvg2-bin; do
  dpkg -s "$package" >/dev/null 2>&1 || missing="$missing $package"
done
if [ -n "$missing" ]; then
  apt-get install -y $missing
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
npm install --silent --no-save --no-package-lock --prefix "$work" "@iconify-json/game-icons@$glyphs_version"

/usr/bin/python3 "$here/make_icons.py" "$work/node_modules/@iconify-json/game-icons/icons.json"
/usr/bin/python3 "$here/make_pictures.py"
/usr/bin/python3 "$here/make_windows_icon.py"

# The resource list: every generated picture and the two font faces, in a fixed order.
resources="$here/../../resources"
{
  echo '<!DOCTYPE RCC>'
  echo '<!-- Pictures and the window font; paths relative to this folder, so images/x.png is :/images/x.png. -->'
  echo '<RCC version="1.0">'
  echo '  <qresource prefix="/">'
  (cd "$resources" && ls images/*.png backgrounds/*.jpg | LC_ALL=C sort) | sed 's|.*|    <file>&</file>|'
  echo '    <file>fonts/Heuristica-Regular.otf</file>'
  echo '    <file>fonts/Heuristica-Bold.otf</file>'
  echo '  </qresource>'
  echo '</RCC>'
} > "$resources/artwork.qrc"
