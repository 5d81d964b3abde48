#!/usr/bin/env bash
# Builds the Debian package of the game: installs what is missing, builds the game, its assets
# and its desktop files in Release into build/ (the same build the other commands use), then lets
# CPack make build/korvane_<version>_amd64.deb with its dependencies computed from the program.
# Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --package
bash scripts/build.sh --target korvane korvane_assets korvane_fonts korvane_package_files
rm -f build/korvane_*.deb
(cd build && cpack -G DEB >/dev/null)
ls build/korvane_*.deb
