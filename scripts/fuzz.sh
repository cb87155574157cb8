#!/usr/bin/env bash
# Fuzzes the readers of outside input for a number of seconds in all (default 60):
#   bash scripts/fuzz.sh 60
# The time is shared among the eight targets: the two Gemini reply parsers and the
# trail's data files get two shares, the generate-content reply envelope, the error
# body, the .env reader, and the player's settings, best ten and graves files one share
# each (100 s: 20 + 10 + 10 + 10 + 10 + 10 + 10 + 20).
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz (a build dir of its own), then runs each from its seed corpus in
# fuzz/corpus/<target>. Any crash, leak, hang or sanitizer report fails the run; the
# input that caused it is kept in build-fuzz/artifacts/. Each target's executions per
# second are printed at the end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 5 ]; then
  echo "usage: $0 SECONDS (at least 5)" >&2
  exit 2
fi

# target:shares:dictionary
targets=(
  "reply_parsers:2:fuzz/reply_parsers.dict"
  "reply_envelope:1:fuzz/reply_envelope.dict"
  "error_body:1:fuzz/error_body.dict"
  "env_file:1:fuzz/env_file.dict"
  "settings_file:1:fuzz/player_files.dict"
  "best_journeys:1:fuzz/player_files.dict"
  "graves:1:fuzz/player_files.dict"
  "trail_data:2:fuzz/trail_data.dict"
)
total_shares=10

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWAYFARROW_BUILD_FUZZ=ON -DWAYFARROW_BUILD_TESTS=OFF -DWAYFARROW_BUILD_BENCH=OFF -DWAYFARROW_BUILD_TOOLS=OFF
cmake --build "$build" -j"$(nproc)" --target fuzz_targets

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/artifacts"
summary=()
for entry in "${targets[@]}"; do
  IFS=: read -r name shares dict <<< "$entry"
  share=$((seconds * shares / total_shares))
  ((share >= 1)) || share=1
  # New inputs the fuzzer finds go to build-fuzz/corpus/<target> (kept between runs);
  # the seeds in the tree are only read.
  mkdir -p "$build/corpus/$name"
  echo "=== fuzz_$name for $share s"
  log="$build/fuzz_$name.log"
  if ! "$build/bin/fuzz_$name" \
    -max_total_time="$share" -max_len=8192 -timeout=10 -print_final_stats=1 \
    -dict="$dict" -artifact_prefix="$build/artifacts/$name-" \
    "$build/corpus/$name" "fuzz/corpus/$name" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$name failed; its input is in $build/artifacts/, its log in $log" >&2
    exit 1
  fi
  grep -E '^(Done|stat::)' "$log" || true
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
  summary+=("fuzz_$name: $share s, ${runs:-?} runs, ${rate:-?} exec/s")
done
echo "=== fuzzing summary"
printf '%s\n' "${summary[@]}"
