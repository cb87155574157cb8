# shellcheck shell=bash
# What every end-to-end script shares. A script sets `game` (the program to start) and
# `here` (its own folder), then sources this file right after `set -euo pipefail`
# (`game` and `here` as absolute paths: the script goes on in the scratch folder):
#   work                a scratch folder, removed at exit, and the working folder from
#                       here on; $work/home is HOME, empty
#   pids                processes stopped at exit (pids+=($!)); the game's too
#   start_xvfb SIZE     an X server of the script's own (SIZE like 1600x1000x24); its
#                       screen is also a file, $screen_file, readable at once however
#                       busy the machine is
#   start_game DIR [ENV...]
#                       starts $game in DIR, in the background, with `env -u UI_HEADLESS
#                       -u CI ENV...`; its console goes to $work/out and ends with
#                       "exit=N", its pid to $work/pid
#   wait_for_window     waits at most 30 s for the game's window and focuses it; sets wid
#   start_fake_gemini MODE [EVENT_SECONDS OUTCOME_SECONDS]
#                       starts fake_gemini.py (FAKE_GEMINI_LOG passes through) and sets
#                       `port` once it listens on 127.0.0.1; fails at once, naming the
#                       server, when it does not
#   travel_to_event [COMMAND...]
#                       Space (or COMMAND, a click say) until an event is on screen;
#                       events_shown counts them
#   press KEY...        the keys to the focused window, in order; returns at once: what
#                       a key did is read from the console (wait_for, wait_until) or the
#                       screen, never after a fixed pause
#   wait_until SECONDS COMMAND...
#                       runs COMMAND every 50 ms until it succeeds (1 after SECONDS)
#   fail, has, count, wait_for TEXT SECONDS

session_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
pids=()

# Nothing from the machine: the script, its servers and the game run in the scratch
# folder with an empty HOME of their own ($work/home), and without the names the game
# (or libcurl under it) would take from the caller's environment. A script that wants
# one sets it on purpose (start_game's ENV..., or HOME=... for a planted home .env).
mkdir -p "$work/home" "$work/tmp"
export HOME="$work/home" TMPDIR="$work/tmp"
for _name in $(compgen -e); do
  case "$_name" in GEMINI_*) unset "$_name" ;; esac
done
unset CI SDL_VIDEODRIVER SDL_AUDIODRIVER GOOGLE_APPLICATION_CREDENTIALS GCP_PROJECT_ID GCS_BUCKET_NAME \
  OP_SERVICE_ACCOUNT_TOKEN OP_CONNECT_HOST http_proxy HTTP_PROXY https_proxy HTTPS_PROXY all_proxy ALL_PROXY \
  no_proxy NO_PROXY SSLKEYLOGFILE CURL_CA_BUNDLE CURL_HOME SSL_CERT_FILE SSL_CERT_DIR OPENSSL_CONF \
  DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME _name
cd "$work" || exit 1
e2e_cleanup() {
  if [ -s "$work/pid" ]; then kill "$(cat "$work/pid")" 2>/dev/null || true; fi
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "${display_lock:-}" ]; then rm -f "$display_lock"; fi
  rm -rf "$work"
}
trap e2e_cleanup EXIT

# In the AddressSanitizer build the game still stops at any bad access, but its leak
# check at exit is off here: the system's D-Bus library, which SDL loads for X11, keeps
# buffers until exit. The unit tests check our own code for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() { echo "FAIL: $*"; echo "--- console ---"; tail -60 "$work/out" 2>/dev/null || true; exit 1; }
has() { grep -qF -- "$1" "$work/out"; }
count() { grep -cF -- "$1" "$work/out" || true; }
wait_for() {  # text, seconds
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do has "$1" && return 0; sleep 0.1; done
  return 1
}
# Keys go to the focused window in order; nothing waits here: what a key does is read
# from the console with wait_for, wait_until or travel_to_event.
press() { xdotool key --delay 80 "$@"; }
wait_until() {  # seconds, command...: until the command succeeds
  local deadline=$((SECONDS + $1))
  shift
  while ((SECONDS < deadline)); do "$@" && return 0; sleep 0.05; done
  return 1
}

# Events put on screen so far: a prefetched one, one the loading screen waited for, the
# deck's after the loading screen's time-out, or a landmark's own.
events_shown() {
  echo $(($(count "[Event] Using prefetched:") + $(count "[Loading] Event ready:") + $(count "[Loading] Timeout") +
    $(count "[Event] At ")))
}
_loading_line="[Loading] Waiting for event generation..."
_day_or_event() {
  (($(count "--- Day ") > _days_before || $(events_shown) > _shown_before || $(count "$_loading_line") > _loading_before))
}
_event_shown() { (($(events_shown) > _shown_before)); }
# Presses Space (or runs the command given) day after day (at most 60) until an event
# is on screen, each time waiting for the day's lines or the event (Space on the event
# or loading screen does nothing, so a day whose event line came just after its lines
# is caught next time).
# shellcheck disable=SC2120  # the command is optional
travel_to_event() {
  _shown_before=$(events_shown)
  _loading_before=$(count "$_loading_line")
  for _ in $(seq 60); do
    _days_before=$(count "--- Day ")
    if (($#)); then "$@"; else press space; fi
    wait_until 30 _day_or_event || fail "${*:-Space} on the trail did nothing within 30 s"
    _event_shown && return 0
    if (($(count "$_loading_line") > _loading_before)); then
      wait_until 30 _event_shown || fail "the loading screen did not end within 30 s"
      return 0
    fi
  done
  fail "no event fell due"
}

# Claims display N the way X servers do, with /tmp/.X{N}-lock holding this script's
# process id (written only if no such file exists; one whose process is gone is cleared).
claim_display() {  # N
  local lock="/tmp/.X$1-lock" holder
  if [ -e "$lock" ]; then
    holder="$(tr -dc '0-9' < "$lock" 2>/dev/null)"
    if [ -n "$holder" ] && ! kill -0 "$holder" 2>/dev/null; then rm -f "$lock"; fi
  fi
  (set -o noclobber; printf '%10d\n' "$$" > "$lock") 2>/dev/null || return 1
  display_lock="$lock"
}

start_xvfb() {  # size
  mkdir -p "$work/fb"
  # shellcheck disable=SC2034  # read by the scripts that source this file
  screen_file="$work/fb/Xvfb_screen0"
  # Xvfb's own choice of display (-displayfd) writes no lock file and tests only its
  # sockets, which servers in other network namespaces do not share; so the display is
  # claimed first through its lock file, and Xvfb writes its number to fd 3 once ready.
  local n first=$((100 + $$ % 400)) tries=0
  for ((n = first; n < first + 200 && tries < 5; n++)); do
    claim_display "$n" || continue
    tries=$((tries + 1))
    : > "$work/display"
    Xvfb ":$n" -displayfd 3 -screen 0 "$1" -fbdir "$work/fb" -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 100); do
      [ -s "$work/display" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    if [ "$(head -n 1 "$work/display" 2>/dev/null)" = "$n" ]; then
      pids+=("$xvfb")
      DISPLAY=":$n"
      export DISPLAY
      for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && return 0; sleep 0.1; done
      fail "Xvfb did not answer on $DISPLAY"
    fi
    kill "$xvfb" 2>/dev/null || true
    rm -f "$display_lock"
    display_lock=""
  done
  fail "Xvfb did not start"
}

start_game() {  # folder, extra environment...
  local dir="$1"
  shift
  : > "$work/out"
  rm -f "$work/pid"
  # Nothing started here may keep the caller's output open after the test ends.
  (
    cd "$dir" || exit 1
    # The game's settings file goes to the scratch folder, never the caller's home.
    env -u UI_HEADLESS -u CI "$@" XDG_DATA_HOME="$work/data" "${game:?}" > "$work/out" 2>&1 &
    echo $! > "$work/pid"
    status=0
    wait $! || status=$?
    echo "exit=$status" >> "$work/out"
  ) > /dev/null 2>&1 &
  pids+=($!)
}

wait_for_window() {
  # Look again until the window is there (a closing window of a previous run can still
  # show up for a moment and vanish under xdotool).
  wid=""
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    has "exit=" && fail "the game ended at start"
    has "Starting journey to Oregon" &&
      wid="$(xdotool search --name "WAYFARROW - The Oregon Trail Journey" 2>/dev/null | tail -n 1)" &&
      [ -n "$wid" ] && xdotool windowfocus --sync "$wid" 2>/dev/null && return 0
    wid=""
    sleep 0.2
  done
  fail "the window never opened"
}

start_fake_gemini() {  # mode [event_seconds outcome_seconds]; sets $port
  local name="fake Gemini server ($*${FAKE_GEMINI_LOG:+, logging to $(basename "$FAKE_GEMINI_LOG")})"
  local out
  out="$(mktemp "$work/server.XXXXXX")"
  python3 "$session_dir/fake_gemini.py" "$@" > "$out" 2> "$out.err" &
  local server=$!
  pids+=("$server")
  port=""
  # The server prints its port once its socket listens.
  local deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    [ -s "$out" ] && port="$(head -n 1 "$out")" && break
    kill -0 "$server" 2>/dev/null || fail "the $name ended before it listened: $(cat "$out.err")"
    sleep 0.05
  done
  [[ "$port" =~ ^[0-9]+$ ]] || fail "the $name reported no port within 30 s"
  (exec 3<> "/dev/tcp/127.0.0.1/$port") 2> /dev/null || fail "the $name does not listen on 127.0.0.1:$port"
}
