#!/usr/bin/env bash
# Plays the first event of a journey with the mouse alone, off line, in the real program
# under its own Xvfb with a 1366 x 768 screen, so that the window is 1224 x 765 and the
# canvas is scaled: travel by clicking the "[SPACE] Travel" hint until an event falls
# due, pick the event's last choice (open to every party) by moving onto it, take it by
# clicking, continue by clicking the outcome's hint, and quit by clicking "[Q] Quit".
# Then the settings file: the window comes back at a saved size and place, and a damaged
# file gives the defaults with one console line.
# Usage: run_e2e_mouse.sh <path to wayfarrow>
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=session.sh
source "$here/session.sh"
start_xvfb 1366x768x24

start_game "$work" -u GEMINI_API_KEY
wait_for_window
eval "$(xdotool getwindowgeometry --shell "$wid")"  # sets X, Y, WIDTH and HEIGHT
echo "window at $X,$Y, $WIDTH x $HEIGHT"
((WIDTH < 1600)) || fail "the window is not scaled"

# The screen point showing canvas point (x, y): the canvas fills the window's width or
# height, its shape kept, centred.
at() {
  local iw ih
  if ((WIDTH * 1000 <= HEIGHT * 1600)); then iw=$WIDTH ih=$((WIDTH * 1000 / 1600)); else ih=$HEIGHT iw=$((HEIGHT * 1600 / 1000)); fi
  echo "$((X + (WIDTH - iw) / 2 + $1 * iw / 1600)) $((Y + (HEIGHT - ih) / 2 + $2 * ih / 1000))"
}
# shellcheck disable=SC2046  # the two coordinates are two arguments
# Returns at once: what a click did is read from the console or the screen.
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
# The Controls panel's five columns are centred at 1215 (Travel), 1295, 1375, 1455 and 1535 (Quit),
# their hints at y 830 and 855.
# shellcheck disable=SC2046
click_canvas() { click_at $(at "$1" "$2"); }

# Travel by clicking the hint until an event falls due.
travel_to_event click_canvas 1215 840
echo "event: $(grep -o "Using prefetched: .*\|Event ready: .*\|Timeout.*" "$work/out" | head -n 1)"
has "--- Day 2 ---" || fail "the click on [SPACE] Travel did not travel"

# Move onto the last choice, once the choices show: it becomes the selected one.
choice() { python3 "$here/event_choices.py" "$screen_file" "$X" "$Y" "$WIDTH" "$HEIGHT" "$@"; }
last=""
last_choice_shows() { last="$(choice last)"; }
wait_until 30 last_choice_shows || fail "no choice shows: $last"
# shellcheck disable=SC2086
xdotool mousemove --sync $last
now=""
# shellcheck disable=SC2086
last_choice_selected() { now="$(choice selected-at $last)"; }
wait_until 30 last_choice_selected || fail "moving onto the last choice did not select it (pointer at $last: $now)"
has "[Choice] Selected" && fail "moving the pointer took a choice"
# shellcheck disable=SC2086
click_at $last
wait_for "[Choice] Selected" 30 || fail "the click did not take the choice"
wait_for "[Gemini] API disabled or offline, using fallback resolutions" 30 || fail "no deck resolution"

# Continue by clicking "[SPACE] Continue Journey" (centred at 800, 685), then travel
# again: the outcome is on screen from its console line on, and each click takes a
# frame of its own, in order.
days="$(count "--- Day ")"
click_canvas 800 685
click_canvas 1215 840
wait_for "--- Day $((days + 1)) ---" 30 || fail "the continue hint did not bring the trail back"

# Quit by clicking "[Q] Quit". An event may have fallen due on the day just travelled
# (its screen may come a moment after the day's lines): its last choice is taken and its
# outcome continued first, then Quit is clicked again.
outcomes=0
outcome_came() { (($(count "[Resolution] ") > outcomes)); }
quit_by_clicking() {
  has "exit=" && return 0
  if last="$(choice last 2> /dev/null)"; then
    outcomes="$(count "[Resolution] ")"
    # shellcheck disable=SC2086
    click_at $last
    wait_until 30 outcome_came || fail "the click did not take the new event's choice"
    click_canvas 800 685
  fi
  click_canvas 1535 840
  wait_for "exit=" 2
}
wait_until 60 quit_by_clicking || true
has "exit=0" || fail "the game did not exit with 0 after clicking [Q] Quit"
has "Thanks for playing Wayfarrow!" || fail "no farewell line"
[ -s "$work/data/wayfarrow/settings.txt" ] || fail "no settings file was written"
grep -q "^window_width=$WIDTH$" "$work/data/wayfarrow/settings.txt" || fail "the settings file does not hold the window's width: $(cat "$work/data/wayfarrow/settings.txt")"

# The next start opens the window as the settings file says, where it fits the screen.
settings="$work/data/wayfarrow/settings.txt"
printf 'wayfarrow-settings 1\nwindow_width=1000\nwindow_height=625\nwindow_x=40\nwindow_y=30\nfullscreen=0\nmaximised=0\n' > "$settings"
start_game "$work" -u GEMINI_API_KEY
wait_for_window
eval "$(xdotool getwindowgeometry --shell "$wid")"
((WIDTH == 1000 && HEIGHT == 625 && X == 40 && Y == 30)) || fail "the saved window came back as $WIDTH x $HEIGHT at $X,$Y"
press q
wait_until 30 has "exit=" || true
has "exit=0" || fail "the game did not exit with 0"

# A damaged file: the defaults and one line saying so, and the game plays.
printf 'wayfarrow-settings 1\nwindow_width=99999\n' > "$settings"
start_game "$work" -u GEMINI_API_KEY
wait_for_window
[ "$(count "[Settings]")" = 1 ] || fail "a damaged settings file was not reported once"
has "Settings file not used" || fail "a damaged settings file was not reported"
eval "$(xdotool getwindowgeometry --shell "$wid")"
((WIDTH == 1224)) || fail "a damaged settings file did not give the default size: $WIDTH x $HEIGHT"
press q
wait_until 30 has "exit=" || true
has "exit=0" || fail "the game did not exit with 0"
echo "1 passed, 0 failed: the first event played with the mouse in a scaled window; settings kept"
