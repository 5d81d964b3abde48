#!/usr/bin/env bash
# Installs what building, playing and testing Korvane need on Debian 12; with --package also what
# building and checking its Debian package needs. Safe to run again: it installs only what is
# missing. Works as root or as a user with sudo.
set -euo pipefail

packages=(
  build-essential cmake ccache
  # the game's libraries; it also talks to X itself (the display check), as do the tests'
  # close_window and cursor_image (which reads the pointer's picture through XFIXES)
  libsfml-dev libboost-serialization-dev libx11-dev libxfixes-dev
  # run cards: recordings compressed to share
  zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the tests ask the fonts whether they have a glyph for each character of the translations
  libfreetype-dev
  # the boss's voice, synthesised by the asset generator
  espeak-ng
  # the virtual display (xvfb-run needs xauth), synthetic input, screenshots, the test drivers
  xvfb xauth xdotool imagemagick python3
  # another window to take the focus (xmessage) and window geometry (xwininfo)
  x11-utils
  # the clipboard's text read back and set in the run cards' end-to-end case
  xclip
  # the settings reader's fuzzer (libFuzzer)
  clang libclang-rt-14-dev
  # the catalogs of the game's texts: xgettext, msgfmt, msgmerge
  gettext
  # the code's format check
  clang-format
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
