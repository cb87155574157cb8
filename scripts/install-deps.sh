#!/usr/bin/env bash
# Installs the Debian 12 packages Wayfarrow needs to build and play (`play`), or to build,
# play and test (`test`, the default).
# Idempotent and quick when everything is present: apt runs only for what is missing.
set -euo pipefail

# What building and playing need: the compiler and build tools, the game's libraries and
# its typefaces. `install-deps.sh play` installs only these (scripts/play.sh).
play_packages=(
  ccache
  ninja-build
  cmake
  g++
  pkg-config
  fonts-freefont-ttf
  fonts-symbola
  libavcodec-dev
  libavformat-dev
  libavutil-dev
  libswscale-dev
  libcurl4-openssl-dev
  libpixman-1-dev
  libsdl2-dev
  libsdl2-gfx-dev
  libsdl2-image-dev
  libsdl2-ttf-dev
  libsord-dev
  nlohmann-json3-dev
)
# What the tests need besides: GoogleTest, clang and its sanitizer runtimes for the fuzz
# targets, the loopback test servers' library, the X server, window managers and tools
# of the end-to-end tests, the package checks, and the network namespace's `ip`.
test_packages=(
  appstream
  clang
  desktop-file-utils
  dpkg-dev
  file
  iproute2
  libclang-rt-14-dev
  libcpp-httplib-dev
  libgmock-dev
  libgtest-dev
  openbox
  python3
  weston
  wmctrl
  x11-utils
  xauth
  xdotool
  xvfb
)

case "${1:-test}" in
  play)
    packages=("${play_packages[@]}")
    # Without a display the game starts in a virtual X server (xvfb-run).
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then packages+=(xvfb xauth); fi
    ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: install-deps.sh [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "All build dependencies are installed."
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
