#!/usr/bin/env bash
# Builds the editor and starts it: bash tools/start.sh
# On a stand-in game folder of its own, for a try without the game: bash tools/start.sh --demo
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-packages.sh
# The static libzip the program links (tools/static-libraries.sh; built once into the cache).
source tools/static-libraries.sh
linux_libzip
cmake --preset release -DQUAYSTEAD_LIBZIP_PREFIX="$libzip_prefix" >/dev/null
cmake --build --preset release --target quaystead
case "${1:-}" in
  "") exec build/release/src/app/quaystead ;;
  --demo) exec build/release/src/app/quaystead demo ;;
  *) echo "Aufruf: bash tools/start.sh [--demo]" >&2; exit 2 ;;
esac
