#!/usr/bin/env bash
# The real program on Wayland: SDL's Wayland driver (SDL_VIDEODRIVER=wayland, as a
# player on a Wayland desktop may set it) under the weston compositor, drawing with
# pixman in software. The game's first frame must show; weston-screenshooter reads the
# compositor's output back. Weston runs as a window on an X server of the test's own:
# its headless back end offers no input seat, and SDL 2.26's Wayland driver crashes in
# SDL_Init without one, whatever program starts it.
# Usage: run_e2e_wayland.sh <path to wayfarrow>
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=session.sh
source "$here/session.sh"
start_xvfb 1024x768x24

# A runtime folder of the test's own, private as Wayland requires.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=wayfarrow-test
weston --backend=x11-backend.so --use-pixman --debug --idle-time=0 --socket="$WAYLAND_DISPLAY" \
  --width=960 --height=600 > "$work/weston" 2>&1 &
pids+=($!)
wait_until 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || true
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(tail -5 "$work/weston")"

start_game "$work" -u GEMINI_API_KEY SDL_VIDEODRIVER=wayland
wait_for "Starting journey to Oregon" 30 || fail "the game did not start on Wayland"

# The first frame, read back from the compositor.
shot=""
for _ in $(seq 150); do
  has "exit=" && fail "the game ended"
  rm -f "$work"/shots/*.png
  mkdir -p "$work/shots"
  (cd "$work/shots" && weston-screenshooter > /dev/null 2>&1) || true
  shot="$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)"
  if [ -n "$shot" ] && python3 "$here/png_shows_game.py" "$shot" > "$work/seen"; then break; fi
  shot=""
  sleep 0.2
done
[ -n "$shot" ] || fail "the compositor never showed the game: $(cat "$work/seen" 2>/dev/null)"
cat "$work/seen"

kill "$(cat "$work/pid")"
echo "1 passed, 0 failed: end-to-end on Wayland"
