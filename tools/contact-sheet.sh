#!/usr/bin/env bash
# Lays every generated picture out on one sheet, scaled up without smoothing, for checking by
# eye: build/contact-sheet.png (small sprites) and build/contact-sheet-large.png (the big
# pictures). Run after a build: bash tools/contact-sheet.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath "${1:-build}")"
img="$build/game/img"
[[ -d "$img" ]] || { echo "no pictures in $img: build first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

large=(intro.png star.png title.png killer.png)
small=()
for picture in "$img"/*.png; do
  name="$(basename "$picture")"
  if [[ " ${large[*]} " == *" $name "* ]]; then continue; fi
  small+=("$name")
done

# Small sprites: 4x, on a dark backdrop so outlines and transparency show.
for name in "${small[@]}"; do
  convert "$img/$name" -filter point -resize 400% -background '#202036' -flatten "$work/$name"
done
(cd "$work" && montage -label '%f' "${small[@]}" -tile 6x -geometry +8+8 -background '#101018' \
  -fill white -pointsize 12 "$build/contact-sheet.png")

for name in "${large[@]}"; do
  convert "$img/$name" -background '#202036' -flatten "$work/large-$name"
done
(cd "$work" && montage large-*.png -tile 2x -geometry +8+8 -background '#101018' \
  "$build/contact-sheet-large.png")
echo "$build/contact-sheet.png and $build/contact-sheet-large.png"
