#!/usr/bin/env bash
# Runs one test program apart from the machine it runs on: in a fresh empty working
# folder, with a fresh empty HOME and TMPDIR, and without the names the game (or the
# libcurl under it) would pick up from the environment: the Gemini settings, the cloud
# settings the launcher reports, the SDL drivers, proxies, TLS key logs and the
# machine's display. So a developer's own key in ~/.env or the shell never reaches a
# test, and no test reaches the developer's display. A test that wants one of these
# names sets it itself (EnvGuard, or the environment a script gives the game).
# UI_HEADLESS is left alone: it is the switch the test targets set for their hidden
# windows (ctest's ENVIRONMENT), and it only picks SDL's dummy driver.
#
# Usage: run_isolated.sh PROGRAM [ARGUMENTS...]   (ctest puts it before each test program)
set -u

scratch="$(mktemp -d "${TMPDIR:-/tmp}/wayfarrow-isolated-XXXXXX")" || exit 1
mkdir -p "$scratch/home" "$scratch/work" "$scratch/tmp"

cleared=(
  # What the game reads, besides UI_HEADLESS.
  GEMINI_API_KEY GEMINI_BASE_URL GEMINI_MODEL CI SDL_VIDEODRIVER SDL_AUDIODRIVER
  GOOGLE_APPLICATION_CREDENTIALS GCP_PROJECT_ID GCS_BUCKET_NAME OP_SERVICE_ACCOUNT_TOKEN OP_CONNECT_HOST
  # What libcurl and OpenSSL read.
  http_proxy HTTP_PROXY https_proxy HTTPS_PROXY all_proxy ALL_PROXY no_proxy NO_PROXY
  SSLKEYLOGFILE CURL_CA_BUNDLE CURL_HOME SSL_CERT_FILE SSL_CERT_DIR OPENSSL_CONF
  # The machine's display and desktop session.
  DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
)
unset_args=()
for name in "${cleared[@]}"; do unset_args+=(-u "$name"); done
# Any other GEMINI_ name too.
for name in $(compgen -e); do
  case "$name" in GEMINI_*) unset_args+=(-u "$name") ;; esac
done

# The program runs as a child, so the folder can be removed after it; a TERM or INT sent
# to this script (ctest's stop) is passed on to it.
cd "$scratch/work" || exit 1
env "${unset_args[@]}" HOME="$scratch/home" TMPDIR="$scratch/tmp" "$@" &
child=$!
trap 'kill -TERM "$child" 2>/dev/null' TERM INT HUP
status=0
while :; do
  wait "$child"
  status=$?
  # wait returns early (above 128) when a trapped signal arrived; the child may still run.
  kill -0 "$child" 2>/dev/null || break
done
cd / && rm -rf "$scratch"
exit "$status"
