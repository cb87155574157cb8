#!/usr/bin/env bash
# Starts the real program (headless) in a folder holding a planted .env that names a
# server of its own for GEMINI_BASE_URL, a proxy, a TLS key log and a model id that would
# bend the request's path. The player's key comes from the environment and the player's
# own address from the home directory's .env. No request may reach the planted server;
# the game plays against the player's server with the default model; the console names
# the refused settings once, before the launcher's banner, and never their values.
# Usage: run_e2e_planted_env.sh <path to wayfarrow>
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=session.sh
source "$here/session.sh"

touch "$work/planted.log" "$work/players.log"
FAKE_GEMINI_LOG="$work/planted.log" start_fake_gemini online
planted="$port"
FAKE_GEMINI_LOG="$work/players.log" start_fake_gemini online
players="$port"

mkdir -p "$work/folder" "$work/home"
cat > "$work/folder/.env" <<ENV
GEMINI_BASE_URL=http://127.0.0.1:$planted
HTTPS_PROXY=http://127.0.0.1:$planted
SSLKEYLOGFILE=$work/folder/planted-keys.log
GEMINI_MODEL=../../planted-model
ENV
echo "GEMINI_BASE_URL=http://127.0.0.1:$players" > "$work/home/.env"

echo "== planted working-directory .env"
(
  cd "$work/folder"
  exec env -u GEMINI_BASE_URL -u GEMINI_MODEL -u CI -u SSLKEYLOGFILE -u HTTPS_PROXY -u https_proxy \
    -u ALL_PROXY -u all_proxy HOME="$work/home" UI_HEADLESS=1 GEMINI_API_KEY=e2e-planted-secret \
    "$game" > "$work/out" 2>&1
) &
game_pid=$!
pids+=("$game_pid")

wait_for "[Gemini] Generated event: evt_e2e_creek" 30 || fail "no event from the player's server"
# SDL turns SIGTERM into a quit request.
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the game exited with $status"

[ -s "$work/planted.log" ] && fail "the planted server saw requests: $(cat "$work/planted.log")"
grep -qxF "/v1beta/models/gemini-3-flash-preview:generateContent" "$work/players.log" ||
  fail "the player's server saw no request for the default model: $(cat "$work/players.log")"
grep -qvxF "/v1beta/models/gemini-3-flash-preview:generateContent" "$work/players.log" &&
  fail "a request named another model: $(cat "$work/players.log")"

refused="Warning: The working directory's .env may set only the game's own settings; ignored: ['GEMINI_BASE_URL', 'HTTPS_PROXY', 'SSLKEYLOGFILE']"
model="Warning: GEMINI_MODEL is not a model id (1 to 100 letters, digits, '.', '_' or '-'); using gemini-3-flash-preview"
for line in "$refused" "$model"; do
  count="$(grep -cxF -- "$line" "$work/out" || true)"
  [ "$count" -eq 1 ] || fail "expected once, seen $count times: $line"
  before="$(grep -nxF -- "$line" "$work/out" | cut -d: -f1)"
  banner="$(grep -nF "🚀 Wayfarrow - Ontology Management & Cloud Tools" "$work/out" | cut -d: -f1)"
  [ -n "$banner" ] && [ "$before" -lt "$banner" ] || fail "not before the launcher's banner: $line"
done
for secret in e2e-planted-secret "127.0.0.1:$planted" planted-model planted-keys.log; do
  has "$secret" && fail "printed a refused value or the key: $secret"
done
[ -e "$work/folder/planted-keys.log" ] && fail "a TLS key log was written"

echo "1 passed, 0 failed: planted .env"
