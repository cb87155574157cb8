#!/usr/bin/env bash
# How soon the game lets go of a request it no longer needs, measured on the real
# program in its own Xvfb against the end-to-end tests' fake Gemini server:
#   escape  Escape on the outcome's waiting screen, until the built-in outcome is applied
#           ("[Resolution] Skipped: ..."), while the written outcome is minutes away;
#   quit    Q on the trail, until the program has exited, while its event request waits
#           on a server that never answers.
# Each is measured ROUNDS times (default 5); the median and the slowest are printed.
# The times include xdotool's key delivery and a 10 ms poll of the console.
# Usage: bench/quit_bench.sh <path to wayfarrow> [ROUNDS]
set -euo pipefail
game="$(realpath "$1")"
rounds="${2:-5}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e" && pwd)"
# shellcheck source=../tests/e2e/session.sh
source "$here/session.sh"
start_xvfb 1600x1000x24

now_ms() { echo $(($(date +%s%N) / 1000000)); }
press() { xdotool key --delay 40 "$@"; }
# Milliseconds until the console holds `text` `n` times (at most 30 s).
ms_until() {  # text, n, start_ms
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    (($(count "$1") >= $2)) && { echo $(($(now_ms) - $3)); return 0; }
    sleep 0.01
  done
  fail "not seen within 30 s: $1"
}
summary() {  # name, figures...
  local name="$1"
  shift
  local sorted
  sorted="$(printf '%s\n' "$@" | sort -n)"
  local median
  median="$(echo "$sorted" | sed -n "$(((${#} + 1) / 2))p")"
  echo "$name: median $median ms, slowest $(echo "$sorted" | tail -n 1) ms over $# rounds ($(echo "$sorted" | tr '\n' ' '))"
}

echo "== Escape on the outcome's waiting screen"
# Events at once, outcomes after ten minutes.
start_fake_gemini online 0 600
start_game "$work" GEMINI_API_KEY=bench-key GEMINI_BASE_URL="http://127.0.0.1:$port"
wait_for_window
shown() { echo $(($(count "[Event] Using prefetched:") + $(count "[Loading] Event ready:") + $(count "[Loading] Timeout"))); }
escape=()
for round in $(seq "$rounds"); do
  for _ in $(seq 100); do
    (($(shown) >= round)) && break
    press space
    sleep 0.2
  done
  (($(shown) >= round)) || fail "no event fell due"
  # The fake server's event has no prerequisites: its first choice is open.
  press 1
  ms_until "[Choice] Selected:" "$round" "$(now_ms)" > /dev/null
  sleep 0.5
  t0="$(now_ms)"
  press Escape
  escape+=("$(ms_until "[Resolution] Skipped: using the built-in outcome" "$round" "$t0")")
  press space
  sleep 0.3
done
press q
wait_for "exit=" 30 || fail "the game did not exit"

echo "== Q on the trail with a request in flight"
start_fake_gemini stall
quit=()
for _ in $(seq "$rounds"); do
  start_game "$work" GEMINI_API_KEY=bench-key GEMINI_BASE_URL="http://127.0.0.1:$port"
  wait_for_window
  wait_for "[Prefetch] Generating event..." 30 || fail "no prefetch"
  sleep 1
  t0="$(now_ms)"
  press q
  quit+=("$(ms_until "exit=" 1 "$t0")")
done

summary escape "${escape[@]}"
summary quit "${quit[@]}"
