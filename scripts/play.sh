#!/usr/bin/env bash
# Installs what is missing, builds Wayfarrow and starts it.
# The game runs from the build's bin/ folder, where its font and assets are placed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAYFARROW_BUILD_TESTS=OFF -DWAYFARROW_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"

cd build/bin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${UI_HEADLESS:-}" != "1" ]; then
  echo "No display found: starting the game in a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24" ./wayfarrow
fi
exec ./wayfarrow
