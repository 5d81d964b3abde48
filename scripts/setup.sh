#!/usr/bin/env bash
# Installs what building, playing and testing Korvane need on Debian 12; with --package also what
# building and checking its Debian package needs. Safe to run again: it installs only what is
# missing. Works as root or as a user with sudo.
set -euo pipefail

packages=(
  build-essential cmake ccache pkg-config
  libsfml-dev libboost-serialization-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  espeak-ng sox
  xvfb xauth xdotool imagemagick python3 libx11-dev
  clang libclang-rt-14-dev
)
if [[ "${1:-}" == "--package" ]]; then
  packages+=(dpkg-dev file lintian desktop-file-utils appstream)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
