#!/usr/bin/env bash
# Installs what is missing, builds Wayfarrow and runs every test:
#   1. the suite under AddressSanitizer + UndefinedBehaviorSanitizer,
#   2. the suite under ThreadSanitizer,
#   3. the fuzz targets for 60 seconds in all (clang + libFuzzer),
#   4. the suite in the normal build, with the installed game started from an empty
#      folder and the Debian package checked (its ctest summary is the last line printed).
# Each sanitizer stage builds only what it runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="$(nproc)"

bash scripts/install-deps.sh test
echo "Dependencies checked in $SECONDS s."

# New build folders use Ninja (it schedules the whole tree at once and checks a built
# tree in a moment); a folder configured before keeps its own generator.
export CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}"

# Let ccache reuse objects across clones in other folders (CI builds a fresh clone).
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# Every object of a target includes its precompiled header (115 to 170 MB), and a cache
# hit hashes each included file: without the inode cache the header is hashed afresh for
# every object, which made a hit take 0.6 s; with it, once per header and build, 0.07 s.
export CCACHE_INODECACHE=1

# The ui tests and the end-to-end test draw into hidden windows or their own Xvfb.
export UI_HEADLESS=1
# Sanitizer reports fail the run.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

# The tests reach nothing beyond loopback: as root, each test stage runs in a network
# namespace of its own whose only interface is loopback, so a test that tried to reach
# the real service (or any other host) would fail at once instead of passing by luck.
# The packages above were installed outside it. Where namespaces are not permitted
# (not root, or a container that forbids them) the stages run as they are, and say so.
offline=()
if unshare --net sh -c 'ip link set lo up' 2>/dev/null; then
  offline=(unshare --net sh -c 'ip link set lo up && exec "$@"' offline)
  echo "The test stages run in a network namespace with loopback only."
else
  echo "NOTE: unshare --net is not permitted here (not root?): the test stages can reach the machine's network."
fi

# A test without a time-out of its own (every GoogleTest case) fails after three minutes,
# named by ctest, instead of holding the stage.
test_timeout=180

# Each stage's build says how much it took from the compiler cache.
build_stage() {
  local dir="$1"
  # The stage's start, when its configuring came first.
  local started="${2:-$SECONDS}"
  if command -v ccache >/dev/null; then ccache --zero-stats >/dev/null; fi
  # A result the cache holds may be damaged (an interrupted build can store a broken
  # precompiled header, which makes the compiler crash): a failed build is tried once
  # more with every compile that is left done afresh and stored again. A real compile
  # error fails both tries.
  if ! cmake --build "$dir" -j"$jobs"; then
    echo "The build failed; trying once more without the compiler cache's results."
    CCACHE_RECACHE=1 cmake --build "$dir" -j"$jobs"
  fi
  if command -v ccache >/dev/null; then
    echo "Compiler cache for $dir:"
    ccache --show-stats | grep -E '^(Cacheable calls|  Hits|  Misses)' || true
  fi
  echo "Configured and built $dir in $((SECONDS - started)) s."
}

run_suite() {
  local dir="$1"; shift
  local started=$SECONDS
  cmake -S . -B "$dir" "$@"
  build_stage "$dir" "$started"
  (cd "$dir" && "${offline[@]}" ctest --output-on-failure -j"$jobs" --timeout "$test_timeout")
}

echo "=== AddressSanitizer + UndefinedBehaviorSanitizer ==="
run_suite build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAYFARROW_SANITIZER=address \
  -DWAYFARROW_BUILD_TOOLS=OFF -DWAYFARROW_BUILD_BENCH=OFF

echo "=== ThreadSanitizer ==="
# ThreadSanitizer cannot map its shadow memory under the kernel's widest address
# randomisation; setarch -R turns randomisation off for the test processes.
tsan_started=$SECONDS
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAYFARROW_SANITIZER=thread \
  -DWAYFARROW_BUILD_TOOLS=OFF -DWAYFARROW_BUILD_BENCH=OFF
build_stage build-tsan "$tsan_started"
(cd build-tsan && "${offline[@]}" setarch "$(uname -m)" -R ctest --output-on-failure -j"$jobs" --timeout "$test_timeout")

if [ -x scripts/fuzz.sh ] || [ -f scripts/fuzz.sh ]; then
  echo "=== Fuzzing the readers of outside input ==="
  fuzz_started=$SECONDS
  "${offline[@]}" bash scripts/fuzz.sh 60
  echo "Fuzzing took $((SECONDS - fuzz_started)) s."
fi

echo "=== Normal build ==="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
