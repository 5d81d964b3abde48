#!/usr/bin/env bash
# Builds the package again as someone else would from the same commit: a fresh clone in another
# folder (FOLDER/korvane, made anew), at another time, with another umask, with the README's own
# command. scripts/test.sh then compares its package and source release with this checkout's.
#
#     tests/package/second_clone.sh FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
clone=$1/korvane
rm -rf "$clone"
mkdir -p "$1"
git clone -q --no-checkout . "$clone"
git -C "$clone" checkout -q --detach "$(git rev-parse HEAD)"
cd "$clone"
umask 002
bash scripts/package.sh
