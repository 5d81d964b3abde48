#!/usr/bin/env bash
# Makes the load under which the end-to-end cases once failed: a from-scratch build of a second
# clone of this repository, over and over, without the compiler cache and with twice as many jobs
# as there are cores, beside `stress-ng --cpu 0` (a worker on every core). CPU stress alone never
# broke a case; the builds' compilers and linkers coming and going beside it did.
#
#     tools/busy-machine.sh start          starts both and returns (their ids are kept in the folder)
#     tools/busy-machine.sh stop           ends both, by those ids
#     tools/busy-machine.sh run CMD...     runs CMD beside the load, ends the load, exits as CMD did
#
# The clone and the ids live in BUSY_MACHINE_DIR (/tmp/korvane-busy-machine by default); the
# build's output goes to build.log there. Installs stress-ng when it is missing (as root or with
# sudo).
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
folder="${BUSY_MACHINE_DIR:-/tmp/korvane-busy-machine}"
jobs=$((2 * $(nproc)))

install_stress() {
  command -v stress-ng >/dev/null && return
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends stress-ng
}

# One build after another of the clone, each from an empty build folder.
build_loop() {
  export CCACHE_DISABLE=1
  local round=0
  while true; do
    round=$((round + 1))
    echo "== $(date +%T) build $round (-j$jobs)"
    rm -rf "$folder/korvane/build"
    cmake -S "$folder/korvane" -B "$folder/korvane/build" -DCMAKE_BUILD_TYPE=Release >/dev/null || true
    cmake --build "$folder/korvane/build" -j"$jobs" >/dev/null || echo "== build $round failed"
  done
}

# Ends the process group led by the id kept in `file` (the loop and every compiler it started).
end_group() {
  local file="$1" id
  [[ -f "$file" ]] || return 0
  id=$(cat "$file")
  kill -TERM -- "-$id" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 -- "-$id" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$id" 2>/dev/null || true
  rm -f "$file"
}

start() {
  if [[ -f "$folder/build.pid" || -f "$folder/stress.pid" ]]; then
    echo "busy-machine: already running (tools/busy-machine.sh stop ends it)" >&2
    exit 1
  fi
  install_stress
  mkdir -p "$folder"
  if [[ ! -d "$folder/korvane/.git" ]]; then
    rm -rf "$folder/korvane"
    git clone -q --no-hardlinks "$repo" "$folder/korvane"
  fi
  # Each in a process group of its own, led by the id kept, so that stop ends the whole of it.
  setsid bash -c "$(declare -f build_loop); folder='$folder' jobs=$jobs build_loop" >"$folder/build.log" 2>&1 &
  echo $! >"$folder/build.pid"
  setsid stress-ng --cpu 0 --quiet >"$folder/stress.log" 2>&1 &
  echo $! >"$folder/stress.pid"
  echo "busy-machine: a -j$jobs build loop (group $(cat "$folder/build.pid")) and stress-ng --cpu 0" \
    "(group $(cat "$folder/stress.pid")) started"
}

stop() {
  end_group "$folder/build.pid"
  end_group "$folder/stress.pid"
  echo "busy-machine: stopped"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  run)
    shift
    [[ $# -gt 0 ]] || { echo "usage: $0 run CMD..." >&2; exit 2; }
    start
    trap stop EXIT
    status=0
    "$@" || status=$?
    exit $status
    ;;
  *)
    echo "usage: $0 start | stop | run CMD..." >&2
    exit 2
    ;;
esac
