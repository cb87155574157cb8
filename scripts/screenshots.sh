#!/usr/bin/env bash
# Saves one PNG of every screen (travel with a full log, the event screen with 2, 3, 5
# and 7 choices, loading, outcome, victory, defeat, inventory) into a folder for a person
# to look at. Drawn headless at 1600 x 1000; the travel screen shows the generated video.
#   scripts/screenshots.sh [output folder]   (default: build/screenshots)
# BUILD_DIR picks the build folder (default: build).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${BUILD_DIR:-build}"
out="$(realpath -m "${1:-$build/screenshots}")"

cmake -S . -B "$build" -DWAYFARROW_BUILD_BENCH=ON -DWAYFARROW_BUILD_TOOLS=ON >/dev/null
targets=(screenshot_tool)
# The asset generator makes bin/assets; without it the travel view shows its placeholder.
known_targets="$(cmake --build "$build" --target help)"
if grep -q '^\.\.\. assets$' <<<"$known_targets"; then targets+=(assets); fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

cd "$build/bin"
UI_HEADLESS=1 ./screenshot_tool "$out"
echo "Screenshots in $out"
