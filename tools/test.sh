#!/usr/bin/env bash
# Builds the program and runs the whole test suite: bash tools/test.sh [PRESET]
# QUAYSTEAD_TEST_JOBS sets how many tests run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
bash tools/ensure-packages.sh --tests
# The static libzip the program links (tools/static-libraries.sh; built once into the cache).
source tools/static-libraries.sh
linux_libzip
cmake --preset "$preset" -DQUAYSTEAD_LIBZIP_PREFIX="$libzip_prefix" >/dev/null
cmake --build --preset "$preset"
QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j "${QUAYSTEAD_TEST_JOBS:-$(nproc)}"
bash tools/translations.sh --check
bash tools/format.sh --check
# Everything below the windows builds for Windows and under Wine without Qt: no file there includes a Qt header.
qt_free=(src/core src/platform src/settings src/gamedata src/environment src/model src/modgen src/editor)
if grep -rEn '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z0-9_]*|Qt[A-Za-z]*/[^>"]*)(\.h)?[>"]' \
  "${qt_free[@]}"; then
  echo "Diese Dateien der Qt-freien Schichten binden Qt ein (oben)." >&2
  exit 1
fi
