#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed game the way a
# desktop launcher would: from an empty working directory, with an empty home folder,
# in its own Xvfb. The game must find its typefaces and pictures through its own place
# (prefix/share/wayfarrow), print no "not found" line, and draw its first frame with
# the travel view's picture in it.
# Usage: run_installed.sh <build dir> <video: 1 when the build plays the travel videos>
set -euo pipefail
build="$(realpath "$1")"
video="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=session.sh
source "$here/session.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }
game="$prefix/bin/wayfarrow"
data="$prefix/share/wayfarrow"
for f in "$game" "$data/freesansbold.ttf" "$data/assets/oregon_trail_map.png" \
    "$prefix/share/applications/org.wayfarrow.Wayfarrow.desktop" \
    "$prefix/share/metainfo/org.wayfarrow.Wayfarrow.metainfo.xml" \
    "$prefix/share/icons/hicolor/256x256/apps/wayfarrow.png"; do
  # -e follows the typefaces' links into the system's font packages.
  [ -e "$f" ] || fail "not installed: ${f#"$prefix"/}"
done

mkdir -p "$work/empty" "$work/home"
start_xvfb 1600x1000x24
# Off line (no key, no .env anywhere), as a player's first start would be.
start_game "$work/empty" -u GEMINI_API_KEY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER HOME="$work/home"
wait_for_window
eval "$(xdotool getwindowgeometry --shell "$wid")"  # sets X and Y

# The travel view's area, (30, 80, 737, 550) in the window, shows the first video frame
# or the map picture once the first frame is presented.
drawn=""
for _ in $(seq 100); do
  if python3 "$here/frame_shows_picture.py" "$screen_file" $((X + 30)) $((Y + 80)) 737 550 > "$work/frame"; then
    drawn=yes
    break
  fi
  sleep 0.2
done
[ -n "$drawn" ] || fail "no picture in the travel view: $(cat "$work/frame")"

if [ "$video" = "1" ]; then
  has "[UI] Loaded video: eastern_plains" || fail "the first video did not load"
else
  has "[UI] Loaded fallback map image" || fail "the map picture did not load"
fi
if grep -i "not found" "$work/out"; then fail "a file was not found"; fi
if grep -F "Failed to load" "$work/out"; then fail "a file failed to load"; fi

# Closing the window (SDL turns SIGTERM into a close request) ends the game cleanly.
kill -TERM "$(cat "$work/pid")"
wait_for "exit=" 30 || fail "the game did not exit"
has "exit=0" || fail "the game did not exit with 0"
echo "1 passed, 0 failed: installed game from an empty directory ($(cat "$work/frame"))"
