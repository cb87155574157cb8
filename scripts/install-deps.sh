#!/usr/bin/env bash
# Installs the Debian 12 packages Wayfarrow needs to build, run and test.
# Idempotent and quick when everything is present: apt runs only for what is missing.
set -euo pipefail

packages=(
  ccache
  ninja-build
  clang
  cmake
  desktop-file-utils
  dpkg-dev
  file
  appstream
  fonts-freefont-ttf
  fonts-symbola
  iproute2
  g++
  libavcodec-dev
  libavformat-dev
  libavutil-dev
  libswscale-dev
  libclang-rt-14-dev
  libcpp-httplib-dev
  libcurl4-openssl-dev
  libgmock-dev
  libgtest-dev
  libsdl2-dev
  libsdl2-gfx-dev
  libsdl2-image-dev
  libsdl2-ttf-dev
  libsord-dev
  nlohmann-json3-dev
  openbox
  pkg-config
  python3
  weston
  wmctrl
  x11-utils
  xauth
  xdotool
  xvfb
)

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
