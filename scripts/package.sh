#!/usr/bin/env bash
# Builds the Debian package of the game: installs what is missing, builds the game, its assets
# and its desktop files in Release into build/ (the same build the other commands use), then lets
# CPack make build/korvane_<version>_amd64.deb with its dependencies computed from the program.
# From a git checkout it also leaves the source release build/korvane-<version>.tar.gz: the
# commit's tracked files, without .git. Safe to run again.
#
# The same commit gives the same package, byte for byte, wherever and whenever it is built: every
# date in it is the commit's (SOURCE_DATE_EPOCH), and the source release carries that date in
# .source-date-epoch for a package built from it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --package

# A git checkout of its own: sources unpacked inside another checkout are not that one's commit.
is_checkout() {
  local top
  top=$(git rev-parse --show-toplevel 2>/dev/null) && [[ "$(cd "$top" && pwd -P)" == "$(pwd -P)" ]]
}
if is_checkout; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
elif [[ -f .source-date-epoch ]]; then
  SOURCE_DATE_EPOCH=$(<.source-date-epoch)
else
  echo "package.sh: neither a git checkout nor a source release: the package takes today's date" >&2
fi
if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then
  if [[ ! "$SOURCE_DATE_EPOCH" =~ ^[0-9]{1,12}$ ]]; then
    echo "package.sh: the release date \"$SOURCE_DATE_EPOCH\" is not a count of seconds" >&2
    exit 1
  fi
  export SOURCE_DATE_EPOCH
fi

bash scripts/build.sh --target korvane korvane_assets korvane_fonts korvane_demo korvane_package_files
rm -f build/korvane_*.deb build/korvane-*.tar.gz
# CPack gives the package's own members the modes a new file gets: make them the usual ones
# whatever the umask of whoever builds it.
(umask 022 && cd build && cpack -G DEB >/dev/null)
deb=$(ls build/korvane_*_amd64.deb)
echo "$deb"

if is_checkout; then
  # The version is the package's, which CPack takes from the CMake project.
  version=${deb#build/korvane_}
  version=${version%_amd64.deb}
  git archive --format=tar.gz --prefix="korvane-$version/" \
    --add-virtual-file="korvane-$version/.source-date-epoch:$SOURCE_DATE_EPOCH" \
    -o "build/korvane-$version.tar.gz" HEAD
  echo "build/korvane-$version.tar.gz"
fi
