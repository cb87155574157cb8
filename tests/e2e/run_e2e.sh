#!/usr/bin/env bash
# Plays the real program in its own Xvfb with xdotool, against a fake Gemini server on
# 127.0.0.1, and checks what it prints: an online run, an off-line run on the deck, and
# a run whose server stalls (loading time-out, and quitting without waiting).
# Usage: run_e2e.sh <path to wayfarrow>
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
pids=()
cleanup() {
  if [ -s "$work/pid" ]; then kill "$(cat "$work/pid")" 2>/dev/null || true; fi
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# In the AddressSanitizer build the game still stops at any bad access, but its leak
# check at exit is off here: the system's D-Bus library, which SDL loads for X11, keeps
# buffers until exit. The unit tests check our own code for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null || sleep 1

fail() { echo "FAIL: $*"; echo "--- console ---"; cat "$work/out" 2>/dev/null | tail -60; exit 1; }
has() { grep -qF -- "$1" "$work/out"; }
wait_for() {  # text, seconds
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do has "$1" && return 0; sleep 0.1; done
  return 1
}

start_game() {  # extra environment assignments...
  : > "$work/out"
  rm -f "$work/pid"
  # Nothing started here may keep the caller's output open after the test ends.
  (
    cd "$work"
    env -u UI_HEADLESS -u CI "$@" "$game" > "$work/out" 2>&1 &
    echo $! > "$work/pid"
    status=0
    wait $! || status=$?
    echo "exit=$status" >> "$work/out"
  ) > /dev/null 2>&1 &
  pids+=($!)
  # Look again until the window is there (a closing window of the previous run can
  # still show up for a moment and vanish under xdotool).
  wid=""
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    has "Starting journey to Oregon" &&
      wid="$(xdotool search --name "WAYFARROW - The Oregon Trail Journey" 2>/dev/null | tail -n 1)" &&
      [ -n "$wid" ] && xdotool windowfocus --sync "$wid" 2>/dev/null && break
    wid=""
    sleep 0.2
  done
  [ -n "$wid" ] || fail "the window never opened"
}
press() { xdotool key --delay 80 "$@"; sleep 0.15; }

# Travels until an event is on screen (at most 60 days).
travel_to_event() {
  for _ in $(seq 60); do
    press space
    if has "[Event] Using prefetched:" || has "[Loading] Event ready:" || has "[Loading] Timeout"; then return 0; fi
    if has "[Loading] Waiting for event generation..."; then
      wait_for "[Loading] Event ready:" 8 && return 0
      wait_for "[Loading] Timeout" 8 && return 0
    fi
  done
  fail "no event fell due"
}

quit_from_travel() {
  press q
  local deadline=$((SECONDS + 3))
  while ((SECONDS < deadline)); do has "exit=" && break; sleep 0.1; done
  has "exit=0" || fail "the game did not exit with 0 within 3 s"
  has "Thanks for playing Wayfarrow!" || fail "no farewell line"
}

start_server() {  # mode; sets $port (runs in this shell, so cleanup can stop it)
  rm -f "$work/port"
  python3 "$here/fake_gemini.py" "$1" > "$work/port" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
  port="$(cat "$work/port")"
}

echo "== online run"
start_server online
start_game GEMINI_API_KEY=e2e-secret-key GEMINI_BASE_URL="http://127.0.0.1:$port"
wait_for "Gemini API: ONLINE" 10 || fail "not online"
wait_for "[Gemini] Generated event: evt_e2e_creek" 10 || fail "no generated event"
travel_to_event
press 1
wait_for "[Gemini] Generated resolution for ford" 10 || fail "no generated resolution"
wait_for "[Resolution] The wagon rolls through the shallows." 3 || fail "resolution not applied"
press space
quit_from_travel
has "e2e-secret-key" && fail "the API key was printed"

echo "== off-line run"
start_game -u GEMINI_API_KEY
wait_for "Warning: No Gemini API key found. Running in fallback mode." 10 || fail "no offline warning"
travel_to_event
# The deck's first choices can be locked (medicine, rope); every deck event's last
# choice is open to all, and Up from the first choice selects it.
press Up
press Return
wait_for "[Gemini] API disabled or offline, using fallback resolutions" 10 || fail "no deck resolution"
press space
quit_from_travel

echo "== stalled server"
start_server stall
start_game GEMINI_API_KEY=e2e-secret-key GEMINI_BASE_URL="http://127.0.0.1:$port"
wait_for "[Prefetch] Generating event..." 10 || fail "no prefetch"
quit_from_travel
start_game GEMINI_API_KEY=e2e-secret-key GEMINI_BASE_URL="http://127.0.0.1:$port"
for _ in $(seq 60); do
  press space
  has "[Loading] Waiting for event generation..." && break
done
wait_for "[Loading] Timeout, using fallback event" 8 || fail "no loading time-out"
# Closing the window (SDL turns SIGTERM into a close request) ends the game at once,
# although the worker is still waiting on the network.
kill -TERM "$(cat "$work/pid")" 2>/dev/null || true
wait_for "exit=0" 3 || fail "closing did not end the game within 3 s"

echo "1 passed, 0 failed: end-to-end"
