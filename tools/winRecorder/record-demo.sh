#!/bin/sh
# Records the menu's demo for this build: RECORDER --demo GAME_DIR, written to OUT only once the
# bot has won and the recording is whole. The recorder needs a graphics context: on the display
# there is, else on a virtual one. The sound goes to OpenAL Soft's null output.
#
#     record-demo.sh RECORDER GAME_DIR OUT
set -eu
recorder=$1
game=$2
out=$3
mkdir -p "$(dirname "$out")"
partial="$out.partial"
rm -f "$partial"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    ALSOFT_DRIVERS=null "$recorder" --demo "$game" "$partial" >/dev/null
else
    ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 800x600x24 -noreset" "$recorder" --demo "$game" "$partial" >/dev/null
fi
mv "$partial" "$out"
