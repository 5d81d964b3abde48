#!/usr/bin/env bash
# Builds the game from the source release in a temporary folder beside it, as someone who has
# only the tarball would: it holds the commit's files and its release date but no .git, and the
# game built from it names only its version.
#
#     tests/package/source_release_test.sh build/korvane-1.0.tar.gz
set -euo pipefail
tarball=$(realpath "$1")
name=$(basename "$tarball" .tar.gz)
version=${name#korvane-}

fail() {
  echo "source release: $*" >&2
  exit 1
}

scratch=$(mktemp -d "$(dirname "$tarball")/source-release.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
tar -xzf "$tarball" -C "$scratch"
sources=$scratch/$name
[[ -d "$sources" && $(ls "$scratch") == "$name" ]] || fail "$tarball does not unpack into one folder $name"
[[ ! -e "$sources/.git" ]] || fail "it holds .git"
[[ "$(cat "$sources/.source-date-epoch")" =~ ^[0-9]+$ ]] || fail "it carries no release date in .source-date-epoch"
for file in LICENSE README.md CMakeLists.txt scripts/package.sh; do
  [[ -f "$sources/$file" ]] || fail "$file is missing"
done

# Only the game: the tests, benchmarks and assets are what the full build in it would add.
cmake -S "$sources" -B "$sources/build" -DCMAKE_BUILD_TYPE=Release -DKORVANE_TESTS=OFF -DKORVANE_BENCH=OFF \
  -DKORVANE_ASSETS=OFF >/dev/null
cmake --build "$sources/build" -j"$(nproc)" --target korvane >/dev/null
answer=$("$sources/build/game/korvane" --version)
[[ "$answer" == "korvane $version" ]] || fail "the game built from it says \"$answer\", not \"korvane $version\""
echo "source release: the game built from $name says \"$answer\""
