#!/usr/bin/env bash
# Sets everything up, builds, and runs the whole test suite: the unit, screen and end-to-end tests
# with forty seconds of random play beside them, the Debian package checked and played from an
# unpacked root, built again from a second clone and compared byte for byte, the game built from
# the source release, fifteen seconds of fuzzing for each of the settings, score, recording, screen
# mode and controls readers, and the unit and screen tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer; after the Release build all of them run side by side. Without a
# display it runs under a virtual one; sound goes to OpenAL Soft's null output. Each stage's line
# carries the clock time and the time since the start, and a summary of the stages' wall times
# closes the run.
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
# With what the package needs too: the second clone's package build runs beside other stages and
# must not be the one to install it.
bash scripts/setup.sh --package

export ALSOFT_DRIVERS=null
export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/.ccache}"
# On a miss the compiler writes the dependencies itself instead of ccache running the
# preprocessor first: a fresh clone's Release build takes a fifth less time.
export CCACHE_DEPEND="${CCACHE_DEPEND:-1}"
# Paths below this folder are hashed relative to it, so the second clone and the source release,
# built under build/, reuse the first build's objects.
if [[ -z "${CCACHE_BASEDIR:-}" || "$PWD/" != "${CCACHE_BASEDIR%/}/"* ]]; then
  export CCACHE_BASEDIR=$PWD
fi

# run_display [--from N] COMMAND...: on the display there is, or on a virtual one numbered from N
# on (99 by default; a second one started beside the first counts from another number, so the
# two never reach for the same).
run_display() {
  local first=99
  if [[ "$1" == --from ]]; then
    first=$2
    shift 2
  fi
  if [[ -n "${DISPLAY:-}" ]]; then
    "$@"
  else
    xvfb-run -a -n "$first" -s "-screen 0 800x600x24 -noreset" "$@"
  fi
}

# A stage that runs in the background beside the foreground ones, its output in a log that
# finish_background prints; its wall time goes into the summary too.
declare -A background_pid background_started
background() {
  local name="$1"
  shift
  echo "== $(date +%T) (+$((SECONDS - started)) s) $name: started beside the next stages"
  background_started[$name]=$SECONDS
  (
    status=0
    "$@" || status=$?
    echo "== $(date +%T) (+$((SECONDS - started)) s) $name: finished with status $status"
    echo $((SECONDS - background_started[$name])) >"build/logs/$name.seconds"
    exit $status
  ) >"build/logs/$name.log" 2>&1 &
  background_pid[$name]=$!
}
finish_background() {
  local name="$1" status=0
  wait "${background_pid[$name]}" || status=$?
  echo "== $(date +%T) (+$((SECONDS - started)) s) $name: output"
  cat "build/logs/$name.log"
  summary+=("$(printf '%5d s  %s (in the background)' "$(cat "build/logs/$name.seconds" 2>/dev/null || echo 0)" "$name")")
  unset "background_pid[$name]"
  if ((status != 0)); then
    echo "$name failed with status $status" >&2
    exit "$status"
  fi
}
stop_background() {
  local name
  for name in "${!background_pid[@]}"; do kill "${background_pid[$name]}" 2>/dev/null || true; done
}
trap stop_background EXIT

second_build() {
  # The package from a second clone, then the game from that clone's source release (the same
  # bytes as this checkout's, as the comparison checks).
  bash tests/package/second_clone.sh build/reproduce || return
  bash tests/package/source_release_test.sh build/reproduce/korvane/build/korvane-*.tar.gz
}

sanitizer_build() {
  # Only the test program: the pictures, sounds, fonts and demo are the Release build's, not made
  # again by an instrumented generator.
  # (Run where a failure does not stop the script by itself: each step says so.)
  # Built by clang (which the fuzzers need anyway): with both sanitizers it compiles the tests in
  # two fifths of g++'s time. Line tables only: the reports still name file and line.
  # Made afresh each run, so no compiler cache: a miss costs more than the compile alone.
  export CCACHE_DISABLE=1
  cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DKORVANE_SANITIZE=ON \
    -DKORVANE_BENCH=OFF -DKORVANE_E2E=OFF -DKORVANE_ASSETS=OFF >/dev/null || return
  # The test program and the catalogs of the texts, which the tests read.
  cmake --build build-sanitize -j"$(nproc)" --target korvane_tests korvane_catalogs || return
  # It starts beside the Release build, whose assets it takes once they are made.
  echo "== waiting for the Release build's pictures and sounds"
  until [[ -e "$release_built" ]]; do sleep 1; done
  local folder
  for folder in img sound fonts demo; do
    rm -rf "build-sanitize/game/$folder" || return
    cp -a "build/game/$folder" "build-sanitize/game/$folder" || return
  done
}

sanitizer_build_and_tests() {
  sanitizer_build || return
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  # The leak check skips threads' local storage: reading another thread's dynamic part of it
  # while that thread starts or ends made the check itself crash at exit now and then on a busy
  # machine ("Tracer caught signal 11"). Fewer places to look can only report more leaks, never
  # hide one; the one that gives is the C library's own (tests/sanitizer-suppressions.txt).
  export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0:use_tls=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  (cd build-sanitize && run_display --from 200 ctest --output-on-failure -j2 --timeout 1800)
}

package_and_check() {
  bash scripts/package.sh || return
  python3 tests/package/package_test.py build/korvane_*_amd64.deb
}

# The same commit must give the same package anywhere: a clone of it in another folder builds
# it again, to be compared with this one's. Only a git checkout with nothing uncommitted is that
# commit.
reproducible=""
if [[ ! -e .git ]]; then
  echo "== not a git checkout: the package is not built again from a clone, nor the source release"
elif [[ -n "$(git status --porcelain)" ]]; then
  echo "== uncommitted changes: the package is not built again from a clone of the commit (commit to check it)"
else
  reproducible=yes
fi

stage "Format and floors"
# No file of src/ includes from a room on its own floor or above (src/floors.txt).
python3 tools/check-floors.py
# The code stays as .clang-format lays it out. A source release has no .git: there every such file
# under those folders is the commit's.
code_files() {
  if [[ -e .git ]]; then
    git ls-files -z 'src/*.cpp' 'src/*.hpp' 'tests/*.cpp' 'tests/*.hpp' 'tests/*.cc' 'bench/*.cpp' 'tools/*.cpp' \
      'tools/*.hpp' 'fuzz/*.cpp'
  else
    find src tests bench tools fuzz -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.cc' \) -print0
  fi
}
code_files | xargs -0 clang-format --dry-run --Werror

# The end-to-end cases and the package test mostly wait for the game (its introductions, its
# closing screens), yet each game they start draws every frame it can and takes what the cores
# give it. So the work that must be done whole, the sanitizer build and the fuzzing (a clang
# build of their own, needing nothing of the Release build), is done beside the Release build,
# before any game runs; the sanitizer tests, the package and its checks and the second package
# build then run beside the tests. The machine's cores stay busy to the end.
mkdir -p build/logs
release_built=build/logs/release-build.done
rm -f "$release_built"
# A minute in all, fifteen seconds a reader.
fuzzing="Fuzzing the settings, score, recording, screen mode and controls readers"
background "$fuzzing" env CCACHE_DISABLE=1 bash fuzz/run.sh 15
background "Sanitizer build, and the tests under AddressSanitizer and UndefinedBehaviorSanitizer" \
  sanitizer_build_and_tests

stage "Release build"
bash scripts/build.sh
touch "$release_built"

background "Package, and its checks" package_and_check
# Mostly from the compiler cache the Release build has just filled.
if [[ -n "$reproducible" ]]; then
  background "Second package from a clone, and the game from its source release" second_build
fi

stage "Tests (the end-to-end cases side by side, each on a display of its own)"
# Four at a time: every wait of an end-to-end case is on what the game says and bounded in the
# game's own steps, so sharing the cores slows a case down but does not fail it.
(cd build && run_display ctest --output-on-failure -j4 --timeout 900)

stage "Waiting for the package"
finish_background "Package, and its checks"

if [[ -n "$reproducible" ]]; then
  stage "Reproducible package: the second clone's package and source release against this one's"
  finish_background "Second package from a clone, and the game from its source release"
  (
    status=0
    for file in build/korvane_*_amd64.deb build/korvane-*.tar.gz; do
      python3 tests/package/compare_packages.py "$file" "build/reproduce/korvane/$file" || status=1
    done
    exit $status
  )
fi

stage "Waiting for the fuzzing, and the sanitizer build and tests"
finish_background "$fuzzing"
finish_background "Sanitizer build, and the tests under AddressSanitizer and UndefinedBehaviorSanitizer"

stage ""
echo "== $(date +%T) (+$((SECONDS - started)) s) all passed; wall time per stage:"
printf '%s\n' "${summary[@]}"
