#!/usr/bin/env bash
# Formats every C++ file of the project; with --check only reports the files that are not formatted.
# In a git checkout the files are git's (tracked and new, not ignored); without git, or outside a checkout (an
# unpacked source archive), every C++ file below the project's own folders.
set -euo pipefail
cd "$(dirname "$0")/.."
if command -v git >/dev/null 2>&1 && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | grep -v '^build/')
else
  mapfile -t files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
# Never a pass without looking: a project without a single C++ file is no checkout of this one.
if [ ${#files[@]} -eq 0 ]; then
  echo "Keine C++-Dateien gefunden: Die Formatprüfung hat nichts prüfen können." >&2
  exit 1
fi
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format fehlt (Debian-Paket clang-format)." >&2
  exit 1
fi
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
