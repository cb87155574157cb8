#!/usr/bin/env bash
# Plays the real program on line at a reader's pace (a second per travel day, a second
# and a half per choice, a second per outcome) in its own Xvfb, against the fake Gemini
# server answering like a hosted model: events after 3 s, outcomes after 2.5 s. Checks
# that prefetched events are kept (event requests <= events shown + 1) and ready when
# they fall due (no loading screen after the first event), that the window keeps
# drawing while an outcome is written, that Escape skips that wait, and that Q on the
# trail quits with a request in flight.
# Usage: run_e2e_reading_pace.sh <path to wayfarrow>
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=session.sh
source "$here/session.sh"
start_xvfb 1600x1000x24

# Waits until the console holds `text` at least `n` times; at most `seconds`.
wait_count() {  # text, n, seconds
  local deadline=$((SECONDS + $3))
  while ((SECONDS < deadline)); do (($(count "$1") >= $2)) && return 0; sleep 0.05; done
  return 1
}
# Keys at a reader's pace are timed by the script itself: no pause after them.
press() { xdotool key --delay 40 "$@"; }
# A copy of the screen as it stands, straight from Xvfb's framebuffer file.
shot() { cp "$screen_file" "$1"; }

start_fake_gemini online 3 2.5

start_online() {
  start_game "$work" GEMINI_API_KEY=e2e-secret-key GEMINI_BASE_URL="http://127.0.0.1:$port"
  wait_for_window
  has "Gemini API: ONLINE" || fail "not online"
}

shown() { events_shown; }
event_is_shown() { (($(shown) > seen)); }

echo "== nine events at a reading pace"
start_online
events=0
seen=0
landmarks=0
repaints=0
waits=0
loadings=0
# The pauses of a second or so below are the reader's pace itself, which the prefetch
# is judged against; every wait for the game goes by the console or the screen.
while ((events < 9)); do
  press space
  sleep 1
  now_loading=$(count "[Loading] Waiting for event generation...")
  (($(shown) > seen)) || ((now_loading > loadings)) || continue
  loadings=$now_loading
  # The first event may have to wait for its request on the loading screen.
  wait_until 30 event_is_shown || fail "event $((events + 1)) never showed"
  seen=$(shown)
  sleep 1.5
  outcomes_before=$(count "[Resolution] ")
  if (($(count "[Event] At ") > landmarks)); then
    # A landmark's own event (a river crossing on the way): built in, so its outcome
    # comes at once, with no request and no waiting screen. Not one of the nine.
    landmarks=$(count "[Event] At ")
    press 1
    wait_count "[Resolution] " $((outcomes_before + 2)) 30 || fail "no outcome for the landmark's event"
    sleep 1
    press space
    continue
  fi
  events=$((events + 1))
  choices_before=$(count "[Resolution] Generating for choice:")
  press 1
  if ((events == 5)); then
    # Escape on the waiting screen takes the built-in outcome instead of the one being
    # written (bench/quit_bench.sh measures how soon; the bound here only catches a hang).
    wait_count "[Resolution] Generating for choice:" $((choices_before + 1)) 30 || fail "choice $events was not taken"
    press Escape
    wait_count "[Resolution] Skipped: using the built-in outcome" 1 30 || fail "Escape did not skip the wait"
  else
    # The window keeps drawing while the outcome is written (the timer and the wheel
    # move): from the choice's line on, the screen changes twice before the outcome
    # arrives (the first change may be the switch to the waiting screen). Judged only
    # when the wait lasted ten looks at the screen or more.
    wait_count "[Resolution] Generating for choice:" $((choices_before + 1)) 30 || fail "choice $events was not taken"
    shot "$work/a.xwd"
    changes=0
    looks=0
    while (($(count "[Resolution] ") == outcomes_before + 1)) && ((changes < 2)); do
      shot "$work/b.xwd"
      if ! cmp -s "$work/a.xwd" "$work/b.xwd"; then
        changes=$((changes + 1))
        mv "$work/b.xwd" "$work/a.xwd"
      fi
      looks=$((looks + 1))
      sleep 0.05
    done
    if ((changes >= 2 || looks >= 10)); then
      waits=$((waits + 1))
      ((changes < 2)) || repaints=$((repaints + 1))
    fi
  fi
  wait_count "[Resolution] " $((outcomes_before + 2)) 30 || fail "no outcome for event $events"
  sleep 1
  press space
done
has "exit=" && fail "the game ended early"

requests=$(count "[Gemini] Generating minor event...")
echo "events shown: $events, event requests: $requests, outcome waits caught: $waits, repainted: $repaints"
((requests <= events + 1)) || fail "$requests event requests for $events events"
loadings=$(count "[Loading] Waiting for event generation...")
first_event_line=$(grep -n -E -- "\[Event\] Using prefetched:|\[Loading\] Event ready:" "$work/out" | head -1 | cut -d: -f1)
late_loadings=$(awk -v first="$first_event_line" 'NR > first && /\[Loading\] Waiting for event generation\.\.\./' "$work/out" | wc -l)
((late_loadings == 0)) || fail "$late_loadings loading screens after the first event ($loadings in all)"
((waits >= 4)) || fail "only $waits of 8 outcome waits lasted long enough to judge"
((repaints == waits)) || fail "the window stood still in $((waits - repaints)) of $waits outcome waits"

press q
wait_for "exit=" 30 || fail "the game did not exit"
has "exit=0" || fail "the game did not exit with 0"

echo "== Q on the trail with a request in flight"
# A server that never answers: the request is in flight for as long as the game runs,
# so only a game that does not wait for it can quit (bench/quit_bench.sh measures how
# soon; the bound here only catches a hang).
start_fake_gemini stall
start_game "$work" GEMINI_API_KEY=e2e-secret-key GEMINI_BASE_URL="http://127.0.0.1:$port"
wait_for_window
wait_count "[Prefetch] Generating event..." 1 30 || fail "no prefetch"
press q
wait_for "exit=" 30 || fail "quitting waited for the request in flight"
has "exit=0" || fail "the game did not exit with 0"
has "[Prefetch] Complete:" && fail "the request was not in flight"
[ "$(tail -n 2 "$work/out" | head -n 1)" = "Thanks for playing Wayfarrow!" ] || fail "a line came after the farewell"

echo "1 passed, 0 failed: end-to-end at a reading pace"
