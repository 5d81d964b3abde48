#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite: the unit, screen and end-to-end
# tests, the Debian package checked and played from an unpacked root, a minute of fuzzing of
# the settings reader, then the unit and screen tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Without a display it runs under a virtual one; sound goes to
# OpenAL Soft's null output.
set -euo pipefail
cd "$(dirname "$0")/.."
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

echo "== Release build"
bash scripts/build.sh
echo "== Tests"
(cd build && run_display ctest --output-on-failure -j2 --timeout 900)

echo "== Package"
bash scripts/package.sh
python3 tests/package/package_test.py build/korvane_*_amd64.deb

echo "== Fuzzing the settings reader"
bash fuzz/run.sh 60

echo "== Sanitizer build"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON -DKORVANE_BENCH=OFF -DKORVANE_E2E=OFF >/dev/null
cmake --build build-sanitize -j"$(nproc)"
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-sanitize && run_display ctest --output-on-failure -j2 --timeout 1800)

