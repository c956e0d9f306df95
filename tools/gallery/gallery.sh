#!/usr/bin/env bash
# Regenerates the README's screenshots in docs/ from headless runs of the
# game with fixed seeds and the input files in tools/gallery/inputs/.
# Same build, same pictures, byte for byte.
#
#   tools/gallery/gallery.sh            build build/ and write every shot
#   tools/gallery/gallery.sh menu       only the shots whose names are given
#   BUILD_DIR=build-x tools/gallery/gallery.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${BUILD_DIR:-build}"
out="docs"
inputs="tools/gallery/inputs"

# One line per shot: name, frame, seed, input file in $inputs ("-" for none)
# and any further runner options (e.g. --size 1920x1080).
SHOTS=(
  "menu         200  1  -"
  "menu-next    260  1  menu-next.jsonl"
  "menu-seed4   200  4  -"
  "salon        560  1  salon.jsonl"
)

cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target frizzle >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$out"

wanted=" $* "
for line in "${SHOTS[@]}"; do
  read -r name frame seed input extra <<<"$line"
  if [ $# -gt 0 ] && [[ "$wanted" != *" $name "* ]]; then continue; fi
  args=(--headless --frames "$frame" --seed "$seed" --shot "$frame:$out/$name.png")
  if [ "$input" != "-" ]; then args+=(--input "$inputs/$input"); fi
  # shellcheck disable=SC2206
  if [ -n "${extra:-}" ]; then args+=($extra); fi
  "$build/frizzle" "${args[@]}"
  echo "$out/$name.png"
done
