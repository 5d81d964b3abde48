#!/usr/bin/env bash
# Sets everything up, builds the game and starts it from build/game; arguments go to the game
# (bash scripts/play.sh --window).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh --target korvane korvane_assets korvane_demo
if [[ -z "${DISPLAY:-}" ]]; then
  echo "Korvane needs a display and none is set (DISPLAY is empty); to run it on a virtual one: xvfb-run -a -s '-screen 0 1920x1080x24 -noreset' bash scripts/play.sh" >&2
  exit 1
fi
cd build/game
exec ./korvane "$@"
