#!/usr/bin/env bash
# The real program under a real window manager: Debian's openbox, on an X server of
# the test's own with a 1366 x 768 screen. The window opens with its frame (title bar
# and borders) inside the screen; after the window manager maximises it, after F11 into
# fullscreen and F11 back, and after the window manager resizes it, the picture stands
# where the scaled canvas puts it in the window and the rest of the window is black.
# Usage: run_e2e_openbox.sh <path to wayfarrow>
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=session.sh
source "$here/session.sh"
start_xvfb 1366x768x24

# True once the window manager answers; false at once when openbox (pid $1) has ended.
openbox_up() {
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    wmctrl -m > /dev/null 2>&1 && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# On a busy machine openbox has now and then ended at once, unable to open a display
# that had just answered, while another test's X server was going away: it is started
# again, at most three times in all, and each failed start is named.
openbox_started=""
for attempt in 1 2 3; do
  openbox --sm-disable > "$work/openbox" 2>&1 &
  wm=$!
  pids+=("$wm")
  if openbox_up "$wm"; then
    openbox_started=yes
    break
  fi
  kill "$wm" 2>/dev/null || true
  echo "NOTE: openbox did not start (attempt $attempt): $(tail -n 2 "$work/openbox")"
done
[ -n "$openbox_started" ] || fail "openbox did not start: $(tail -n 5 "$work/openbox")"

start_game "$work" -u GEMINI_API_KEY
wait_for_window

# X, Y, WIDTH, HEIGHT: the window's own area on the screen; frame_*: the frame around it.
# (xwininfo, not xdotool: xdotool counts the frame's offset twice for a framed window.)
geometry() {
  local info
  info="$(xwininfo -id "$wid")"
  X="$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")"
  Y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")"
  WIDTH="$(sed -n 's/.*Width: *//p' <<< "$info")"
  HEIGHT="$(sed -n 's/.*Height: *//p' <<< "$info")"
  local extents
  extents="$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')"
  IFS=, read -r frame_left frame_right frame_top frame_bottom <<< "${extents:-0,0,0,0}"
}

# Waits until the window's area is `want` ("WxH", or "" for any) and the picture and
# bars are right in it, at most `seconds`.
picture_right() {  # what, seconds, [want]
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    geometry
    if [ -z "${3:-}" ] || [ "${WIDTH}x${HEIGHT}" = "$3" ]; then
      if python3 "$here/screen_shows_game.py" "$screen_file" "$X" "$Y" "$WIDTH" "$HEIGHT" > "$work/seen" &&
        python3 "$here/window_bars_black.py" "$screen_file" "$X" "$Y" "$WIDTH" "$HEIGHT" >> "$work/seen"; then
        echo "$1: window at $X,$Y, $WIDTH x $HEIGHT"
        return 0
      fi
    fi
    sleep 0.2
  done
  fail "$1: the picture is not where the scaled canvas puts it (window at $X,$Y, $WIDTH x $HEIGHT): $(cat "$work/seen" 2>/dev/null)"
}

# The framed window lies inside the screen soon after opening (the game fits it within
# a second; the bound is only there to catch a hang on a busy machine).
framed_inside() {
  geometry
  ((frame_top > 0 && X - frame_left >= 0 && Y - frame_top >= 0 &&
    X + WIDTH + frame_right <= 1366 && Y + HEIGHT + frame_bottom <= 768))
}
inside=""
wait_until 30 framed_inside && inside=yes
echo "framed window: $X,$Y, $WIDTH x $HEIGHT, frame left $frame_left right $frame_right top $frame_top bottom $frame_bottom"
[ -n "$inside" ] || fail "the window and its frame reach past the screen"
((WIDTH * 10 == HEIGHT * 16 && WIDTH % 8 == 0)) || fail "the window is not 16:10 with its width a multiple of 8"

# And where it stays: once nothing has moved it for a second and a half (a late re-fit or
# a configure answered late would show here), the frame still lies inside the screen,
# centred on it to a pixel's rounding. (Tools that count the frame's offset twice, like
# xdotool's getwindowgeometry and wmctrl -lG, report such a window 1 px right and the
# title bar's height lower than it is.)
settled_at=""
settled() {
  geometry
  local now="$X,$Y,$WIDTH,$HEIGHT,$frame_left,$frame_right,$frame_top,$frame_bottom"
  if [ "$now" != "${last_place:-}" ]; then
    last_place="$now"
    settled_at=$SECONDS
    return 1
  fi
  ((SECONDS - settled_at >= 2))
}
wait_until 30 settled || fail "the window kept moving: last at $X,$Y, $WIDTH x $HEIGHT"
framed_inside || fail "the settled window and its frame reach past the screen (window at $X,$Y, $WIDTH x $HEIGHT)"
gap_left=$((X - frame_left))
gap_right=$((1366 - X - WIDTH - frame_right))
gap_top=$((Y - frame_top))
gap_bottom=$((768 - Y - HEIGHT - frame_bottom))
echo "settled: window at $X,$Y; gaps left $gap_left right $gap_right top $gap_top bottom $gap_bottom"
((gap_left - gap_right <= 1 && gap_right - gap_left <= 1)) || fail "the settled window is not centred across the screen"
((gap_top - gap_bottom <= 1 && gap_bottom - gap_top <= 1)) || fail "the settled window is not centred down the screen"

((WIDTH >= 1100)) || fail "the window is smaller than it needs to be"
picture_right "opened" 30

# Maximised: the window manager says so and the window has another size.
opened="${WIDTH}x${HEIGHT}"
maximised_now() {
  xprop -id "$wid" _NET_WM_STATE | grep -q MAXIMIZED_HORZ && geometry && [ "${WIDTH}x${HEIGHT}" != "$opened" ]
}
wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
wait_until 30 maximised_now || fail "the window manager did not maximise the window"
maximised="${WIDTH}x${HEIGHT}"
picture_right "maximised" 30 "$maximised"

press F11
picture_right "fullscreen" 30 1366x768
press F11
picture_right "back from fullscreen" 30 "$maximised"

# The window manager puts the window back at its size from before the maximising; a
# resize asked for before that is done would be undone by it.
restored() {
  ! xprop -id "$wid" _NET_WM_STATE | grep -q MAXIMIZED && geometry && [ "${WIDTH}x${HEIGHT}" != "$maximised" ]
}
wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz
wait_until 30 restored || fail "the window manager did not take the maximising back"
wmctrl -i -r "$wid" -e 0,40,30,1100,560
picture_right "resized by the window manager" 30 1100x600
# Not below the smallest size, where the key hints still read: the window manager's
# 400 x 250 comes first, then the game's own smallest size.
wmctrl -i -r "$wid" -e 0,40,30,400,250
picture_right "asked to shrink past the smallest size" 30 960x600

press q
wait_until 30 has "exit=" || true
has "exit=0" || fail "the game did not exit with 0"
echo "1 passed, 0 failed: end-to-end under openbox"
