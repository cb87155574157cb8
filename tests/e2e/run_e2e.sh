#!/usr/bin/env bash
# Plays the real program in its own Xvfb with xdotool, against a fake Gemini server on
# 127.0.0.1, and checks what it prints: an online run, an off-line run on the deck, and
# a run whose server stalls (loading time-out, and quitting without waiting).
# Usage: run_e2e.sh <path to wayfarrow>
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=session.sh
source "$here/session.sh"
start_xvfb 1600x1000x24

# Quitting takes well under a second (bench/quit_bench.sh measures it); the bounds here
# are ten times and more that, so only a game that waits for its worker breaks them.
quit_from_travel() {
  press q
  wait_for "exit=" 30 || fail "the game did not exit within 30 s"
  has "exit=0" || fail "the game did not exit with 0"
  has "Thanks for playing Wayfarrow!" || fail "no farewell line"
}

echo "== online run"
start_fake_gemini online
start_game "$work" GEMINI_API_KEY=e2e-secret-key GEMINI_BASE_URL="http://127.0.0.1:$port"
wait_for_window
wait_for "Gemini API: ONLINE" 30 || fail "not online"
wait_for "[Gemini] Generated event: evt_e2e_creek" 30 || fail "no generated event"
travel_to_event
press 1
wait_for "[Gemini] Generated resolution for ford" 30 || fail "no generated resolution"
wait_for "[Resolution] The wagon rolls through the shallows." 30 || fail "resolution not applied"
press space
quit_from_travel
has "e2e-secret-key" && fail "the API key was printed"

echo "== off-line run"
start_game "$work" -u GEMINI_API_KEY
wait_for_window
wait_for "Warning: No Gemini API key found. Running in fallback mode." 30 || fail "no offline warning"
travel_to_event
# The deck's first choices can be locked (medicine, rope); every deck event's last
# choice is open to all, and Up from the first choice selects it.
press Up Return
wait_for "[Gemini] API disabled or offline, using fallback resolutions" 30 || fail "no deck resolution"
press space
quit_from_travel

echo "== stalled server"
start_fake_gemini stall
start_game "$work" GEMINI_API_KEY=e2e-secret-key GEMINI_BASE_URL="http://127.0.0.1:$port"
wait_for_window
wait_for "[Prefetch] Generating event..." 30 || fail "no prefetch"
quit_from_travel
start_game "$work" GEMINI_API_KEY=e2e-secret-key GEMINI_BASE_URL="http://127.0.0.1:$port"
wait_for_window
travel_to_event
has "[Loading] Timeout, using fallback event" || fail "no loading time-out"
# Closing the window (SDL turns SIGTERM into a close request) ends the game at once,
# although the worker is still waiting on the network.
kill -TERM "$(cat "$work/pid")" 2>/dev/null || true
wait_for "exit=" 30 || fail "closing did not end the game within 30 s"
has "exit=0" || fail "closing did not end the game with 0"

echo "1 passed, 0 failed: end-to-end"
