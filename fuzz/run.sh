#!/usr/bin/env bash
# Fuzzes the settings reader, then the score-table, recording, screen mode and controls readers
# and the run cards' (the card, the boards of friends' and day's runs, the player's name),
# with libFuzzer for a bounded time each (default 60 s). Inputs go up to 1 MiB, the archive's
# tokens come from fuzz/options.dict, and besides the small files in fuzz/corpus the corpus is
# seeded with valid records padded with long runs of white space (made here, not kept in the
# repository). Further arguments go to libFuzzer, for instance
# -runs=10000000 for a longer run:
#   bash fuzz/run.sh [seconds] [libFuzzer options...]
# FUZZ_SANITIZERS picks the sanitizers (default address,undefined,float-cast-overflow; a long
# run goes about ten times faster with undefined,float-cast-overflow alone) and FUZZ_OUT the
# folder for the program, the corpus and any crash (default build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
out="${FUZZ_OUT:-build-fuzz}"
sanitizers="${FUZZ_SANITIZERS:-address,undefined,float-cast-overflow}"
mkdir -p "$out/corpus" "$out/seeds"
# The fuzzer is a target of the project's own build (fuzz/CMakeLists.txt), in a clang build of
# its own in "$out" that makes nothing else: no game, assets, tests or benchmarks.
cmake -S . -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DKORVANE_FUZZ=ON \
  -DKORVANE_FUZZ_SANITIZERS="$sanitizers" -DKORVANE_TESTS=OFF -DKORVANE_BENCH=OFF -DKORVANE_ASSETS=OFF >/dev/null
cmake --build "$out" --target options_fuzzer scores_fuzzer replay_fuzzer screen_mode_fuzzer controls_fuzzer \
  cards_fuzzer -j"$(nproc)" >/dev/null

python3 - "$out/seeds" fuzz/corpus/valid.xml <<'PY'
import os, sys
folder, valid = sys.argv[1], open(sys.argv[2]).read()
places = {
    "first": lambda t, p: p + t,
    "fields": lambda t, p: t.replace("\t<m_effects>", p + "\t<m_effects>"),
    "object": lambda t, p: t.replace("</Options>", "</Options" + p + ">"),
    "root": lambda t, p: t.replace("</boost_serialization>", p + "</boost_serialization>"),
    "inside": lambda t, p: t.replace("</boost_serialization>", "</boost_serialization" + p + ">"),
}
for size in (4096, 65536, 262144):
    pad = ("\n\n \t\r\n" * (size // 6 + 1))[:size]
    for name, place in places.items():
        with open(os.path.join(folder, "padded-%s-%d.xml" % (name, size)), "w") as f:
            f.write(place(valid, pad))
PY
cp -n fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
"$out/options_fuzzer" -max_total_time="$seconds" -max_len=1048576 -timeout=10 -rss_limit_mb=4096 \
  -dict=fuzz/options.dict -print_final_stats=1 -artifact_prefix="$out/" "$@" \
  "$out/corpus" "$out/seeds" 2>&1 | tail -n 25

# The score table: seeds in fuzz/scores-corpus, inputs up to 64 KiB (the reader looks at no more
# than 8 KiB of a file).
mkdir -p "$out/scores-corpus"
cp -n fuzz/scores-corpus/* "$out/scores-corpus/" 2>/dev/null || true
"$out/scores_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$out/scores-" "$@" "$out/scores-corpus" 2>&1 | tail -n 25

# Recordings: the golden runs of tests/replays (format 1) and the runs of fuzz/replay-corpus
# (format 2: actions, held fire, introductions cut short) as seeds, inputs up to 256 KiB.
mkdir -p "$out/replay-corpus"
cp -n tests/replays/*.rec fuzz/replay-corpus/*.rec "$out/replay-corpus/" 2>/dev/null || true
"$out/replay_fuzzer" -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$out/replay-" "$@" "$out/replay-corpus" 2>&1 | tail -n 25

# The screen mode file: seeds in fuzz/screen-mode-corpus, inputs up to 4 KiB (the reader looks at
# no more than 256 bytes of a file).
mkdir -p "$out/screen-mode-corpus"
cp -n fuzz/screen-mode-corpus/* "$out/screen-mode-corpus/" 2>/dev/null || true
"$out/screen_mode_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$out/screen-mode-" "$@" "$out/screen-mode-corpus" 2>&1 | tail -n 25

# The controls file: seeds in fuzz/controls-corpus, inputs up to 16 KiB (the reader looks at no
# more than 2 KiB of a file).
mkdir -p "$out/controls-corpus"
cp -n fuzz/controls-corpus/* "$out/controls-corpus/" 2>/dev/null || true
"$out/controls_fuzzer" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$out/controls-" "$@" "$out/controls-corpus" 2>&1 | tail -n 25

# Run cards, the boards of friends' and day's runs and the player's name: seeds in
# fuzz/cards-corpus, inputs up to 256 KiB (a card of a whole run is under 10 KiB).
mkdir -p "$out/cards-corpus"
cp -n fuzz/cards-corpus/* "$out/cards-corpus/" 2>/dev/null || true
"$out/cards_fuzzer" -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$out/cards-" "$@" "$out/cards-corpus" 2>&1 | tail -n 25
