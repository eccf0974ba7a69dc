#!/usr/bin/env bash
# Builds the editor and starts it: bash tools/start.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quaystead
exec build/release/src/app/quaystead
