#!/usr/bin/env bash
# Instructions per frame (all threads, the renderer's included) of each screen and layer,
# counted by callgrind over an exact number of frames, as a ratio to the floor's (the game's
# window that only clears and displays) counted the same way in the same run. Counts do not
# depend on the machine's load, unlike frame rates.
#   tools/perf/frame-instructions.sh [build-dir] [WIDTHxHEIGHT ...] [-- scene ...]
# Each size runs on its own virtual display of that size.
set -euo pipefail
build=${1:-build}
shift || true
sizes=()
while [[ $# -gt 0 && $1 != -- ]]; do sizes+=("$1"); shift; done
[[ ${#sizes[@]} -eq 0 ]] && sizes=(800x600 1920x1080)
[[ ${1:-} == -- ]] && shift
scenes=("$@")
[[ ${#scenes[@]} -eq 0 ]] && scenes=(menu options info wave boss pause victory defeat intro stars2 stars0 hexgrid1 hexgrid0 formation killer ship)
frames=${FRAMES:-4}
harness=${HARNESS:-$build/bench/korvane_frames}

count() {  # size scene -> instructions per frame
    local size=$1 scene=$2 out
    out=$(ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 ${size}x24 -noreset" \
        valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no --callgrind-out-file=/dev/null \
        "$harness" "$scene" "$frames" 2>&1 | grep -o 'Collected : [0-9]*' | grep -o '[0-9]*$')
    echo $((out / frames))
}

printf '| size | scene | instructions per frame | over the floor |\n|---|---|---|---|\n'
for size in "${sizes[@]}"; do
    floor=$(count "$size" floor)
    printf '| %s | floor | %d | 1.00 |\n' "$size" "$floor"
    for scene in "${scenes[@]}"; do
        n=$(count "$size" "$scene")
        printf '| %s | %s | %d | %s |\n' "$size" "$scene" "$n" "$(python3 -c "print(f'{$n / $floor:.2f}')")"
    done
done
