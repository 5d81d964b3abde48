#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite: the unit, screen and end-to-end
# tests, the Debian package checked and played from an unpacked root, a minute of fuzzing of
# the settings reader, then the unit and screen tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Without a display it runs under a virtual one; sound goes to
# OpenAL Soft's null output. Each stage's line carries the clock time and the time since the
# start, and a summary of the stages' wall times closes the run.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
stage_name=""
stage_started=$SECONDS
summary=()
stage() {
  if [[ -n "$stage_name" ]]; then
    summary+=("$(printf '%5d s  %s' $((SECONDS - stage_started)) "$stage_name")")
  fi
  stage_name="$1"
  stage_started=$SECONDS
  if [[ -n "$stage_name" ]]; then
    echo "== $(date +%T) (+$((SECONDS - started)) s) $stage_name"
  fi
}

stage "Setting up"
bash scripts/setup.sh

export ALSOFT_DRIVERS=null
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"

run_display() {
  if [[ -n "${DISPLAY:-}" ]]; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 800x600x24 -noreset" "$@"
  fi
}

stage "Release build"
bash scripts/build.sh

# The minute of fuzzing uses one core and a build of its own: it runs while the tests below
# mostly wait on the game, and its output follows them.
mkdir -p build/logs
bash fuzz/run.sh 60 >build/logs/fuzz.log 2>&1 &
fuzzing=$!
trap 'kill "$fuzzing" 2>/dev/null || true' EXIT

stage "Tests (the end-to-end cases side by side, each on a display of its own)"
# Four at a time on two cores: an end-to-end case mostly waits for the game, and every wait
# has a generous deadline, so sharing the cores slows a case down but does not fail it.
(cd build && run_display ctest --output-on-failure -j4 --timeout 900)

stage "Package"
bash scripts/package.sh
python3 tests/package/package_test.py build/korvane_*_amd64.deb

stage "Fuzzing the settings reader (run beside the tests)"
fuzz_status=0
wait "$fuzzing" || fuzz_status=$?
trap - EXIT
cat build/logs/fuzz.log
if ((fuzz_status != 0)); then
  echo "fuzzing failed with status $fuzz_status" >&2
  exit "$fuzz_status"
fi

stage "Sanitizer build"
# Only the test program: the pictures, sounds and fonts are the Release build's, not made again
# by an instrumented generator.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF -DKORVANE_E2E=OFF \
  -DKORVANE_ASSETS=OFF >/dev/null
for folder in img sound fonts; do
  rm -rf "build-sanitize/game/$folder"
  cp -a "build/game/$folder" "build-sanitize/game/$folder"
done
cmake --build build-sanitize -j"$(nproc)" --target korvane_tests
stage "Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-sanitize && run_display ctest --output-on-failure -j2 --timeout 1800)

stage ""
echo "== $(date +%T) (+$((SECONDS - started)) s) all passed; wall time per stage:"
printf '%s\n' "${summary[@]}"
