#!/usr/bin/env bash
# Fuzzes the two Gemini reply parsers for a number of seconds (default 60):
#   bash scripts/fuzz.sh 60
# Builds the libFuzzer target with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz (a build dir of its own), then runs it from the seed corpus in
# fuzz/corpus. Any crash, leak, hang or sanitizer report fails the run; the input that
# caused it is kept in build-fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWAYFARROW_BUILD_FUZZ=ON -DWAYFARROW_BUILD_TESTS=OFF -DWAYFARROW_BUILD_BENCH=OFF -DWAYFARROW_BUILD_TOOLS=OFF
cmake --build "$build" -j"$(nproc)" --target fuzz_reply_parsers

# New inputs the fuzzer finds go to build-fuzz/corpus (kept between runs); the seeds in
# the tree are only read.
mkdir -p "$build/corpus" "$build/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$build/bin/fuzz_reply_parsers" \
  -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
  -dict=fuzz/reply_parsers.dict -artifact_prefix="$build/artifacts/" \
  "$build/corpus" fuzz/corpus
