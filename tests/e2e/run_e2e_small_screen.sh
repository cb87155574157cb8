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
travel_to_event
# Alt+Return toggles fullscreen (and back) and is not Return: no choice is taken. Down
# moves the selection, which shows on the screen: once it has, the keys before it have
# been handled too.
shot_before="$work/before.xwd"
# Stands still: the same picture a tenth of a second apart (this pause is the
# condition's own, not a wait for something to happen).
settled() { cp "$screen_file" "$shot_before"; sleep 0.1; cmp -s "$screen_file" "$shot_before"; }
wait_until 30 settled || fail "the event screen never stood still"
press alt+Return alt+Return Down
wait_until 30 eval '! cmp -s "$screen_file" "$shot_before"' || fail "Down did not move the selection"
has "[Choice] Selected" && fail "Alt+Return took a choice"
# Every deck event's last choice is open to all; Up from the second choice selects the
# first, and Up from the first the last.
press Up Up Return
wait_for "[Gemini] API disabled or offline, using fallback resolutions" 30 || fail "no deck resolution"
press space
# Back on the trail, the whole game still shows.
shows_game "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "after the event the bottom row does not show: $(cat "$work/seen")"

press q
wait_for "exit=" 30 || fail "the game did not exit"
has "exit=0" || fail "the game did not exit with 0"
has "Thanks for playing Wayfarrow!" || fail "no farewell line"
echo "1 passed, 0 failed: end-to-end on a 1366 x 768 screen"
