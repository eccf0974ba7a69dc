#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (preset fuzz) and runs each one: bash tools/fuzz.sh
# [SECONDS] [NAME ...]. SECONDS per target (default 30); without names every target runs, one after the other.
# Each starts from its committed seed corpus (fuzz/corpus/NAME, never changed) and keeps what it finds in
# build/fuzz/corpus/NAME, so a later run goes on from there. A crash, a leak of time or memory or a finding
# stops the script with the input that caused it in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
bash tools/ensure-packages.sh --fuzz
# The static libzip the unpacking target links (tools/static-libraries.sh; built once into the cache).
source tools/static-libraries.sh
linux_libzip
cmake --preset fuzz -DQUAYSTEAD_LIBZIP_PREFIX="$libzip_prefix" >/dev/null
cmake --build --preset fuzz
build=build/fuzz
mkdir -p "$build/artifacts"
# QUAYSTEAD_FUZZ_SEED fixes libFuzzer's random choices: from a fresh corpus the same seed tries the same inputs
# in the same order, so a short run repeats ground that longer runs have already covered (CI uses this so that
# its verdict does not depend on luck); 0, the default, lets libFuzzer pick a new seed and explore.
seed="${QUAYSTEAD_FUZZ_SEED:-0}"
failed=0
while IFS=$'\t' read -r name seeds; do
  [ -n "$name" ] || continue
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  echo "== $name: $seconds s"
  # -timeout: one input taking longer than 10 s is a finding (a hostile document must be refused quickly);
  # -rss_limit_mb: so must one that needs more than 2 GB.
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/${name}-" "$corpus" "$seeds" \
      >"$build/$name.log" 2>&1; then
    tail -n 40 "$build/$name.log"
    echo "== $name: FAILED (log: $build/$name.log)"
    failed=1
  else
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/$name.log" | tail -n 2 || true
    echo "== $name: ok"
  fi
done <"$build/fuzz/fuzzers.txt"
exit "$failed"
