#!/usr/bin/env bash
# Fuzzes the settings reader with libFuzzer for a bounded time (default 60 s).
#   bash fuzz/run.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
  fuzz/options_fuzzer.cpp src/app/settings.cpp -lboost_serialization -o "$out/options_fuzzer"
cp -n fuzz/corpus/* "$out/corpus/" 2>/dev/null || true
"$out/options_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 -artifact_prefix="$out/" \
  "$out/corpus" 2>&1 | tail -n 25
