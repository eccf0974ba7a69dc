#!/usr/bin/env bash
# Builds the program and runs the whole test suite: bash tools/test.sh [PRESET]
# QUAYSTEAD_TEST_JOBS sets how many tests run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
bash tools/ensure-packages.sh --tests
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j "${QUAYSTEAD_TEST_JOBS:-$(nproc)}"
bash tools/translations.sh --check
bash tools/format.sh --check
