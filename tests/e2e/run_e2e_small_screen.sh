#!/usr/bin/env bash
# Plays the real program off line in its own Xvfb with a 1366 x 768 screen, one of the
# commonest laptop screens and smaller than the game's 1600 x 1000 canvas: the window
# must open inside the screen and show the whole game scaled down, the status panels
# and the key hints along the bottom included; then a day and an event are played.
# (Fullscreen is left to the window tests: on a bare X server with no window manager,
# nothing resizes a window that asks to cover the screen.)
# Usage: run_e2e_small_screen.sh <path to wayfarrow>
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=session.sh
source "$here/session.sh"
start_xvfb 1366x768x24

start_game "$work" -u GEMINI_API_KEY
wait_for_window

# The window lies wholly inside the screen.
eval "$(xdotool getwindowgeometry --shell "$wid")"  # sets X, Y, WIDTH and HEIGHT
echo "window at $X,$Y, $WIDTH x $HEIGHT on a 1366 x 768 screen"
((X >= 0 && Y >= 0 && X + WIDTH <= 1366 && Y + HEIGHT <= 768)) || fail "the window reaches past the screen"
((WIDTH >= 1200)) || fail "the window is smaller than it needs to be"

# The game's bottom row shows in it, scaled.
shows_game() {
  local deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    python3 "$here/screen_shows_game.py" "$screen_file" "$@" > "$work/seen" && return 0
    sleep 0.2
  done
  return 1
}
shows_game "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "the status panels or the key hints do not show: $(cat "$work/seen")"
cat "$work/seen"

# A day and an event, off line on the deck.
press space
event=""
for _ in $(seq 60); do
  if has "[Event] Using prefetched:" || has "[Loading] Event ready:" || has "[Loading] Timeout"; then event=yes; break; fi
  if has "[Loading] Waiting for event generation..."; then
    wait_for "[Loading] Event ready:" 8 || wait_for "[Loading] Timeout" 8 || true
    event=yes
    break
  fi
  press space
done
[ -n "$event" ] || fail "no event fell due"
# Alt+Return toggles fullscreen (and back) and is not Return: no choice is taken.
press alt+Return
press alt+Return
sleep 0.3
has "[Choice] Selected" && fail "Alt+Return took a choice"
# Every deck event's last choice is open to all; Up from the first choice selects it.
press Up
press Return
wait_for "[Gemini] API disabled or offline, using fallback resolutions" 10 || fail "no deck resolution"
press space
# Back on the trail, the whole game still shows.
shows_game "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "after the event the bottom row does not show: $(cat "$work/seen")"

press q
for _ in $(seq 30); do has "exit=" && break; sleep 0.1; done
has "exit=0" || fail "the game did not exit with 0"
has "Thanks for playing Wayfarrow!" || fail "no farewell line"
echo "1 passed, 0 failed: end-to-end on a 1366 x 768 screen"
