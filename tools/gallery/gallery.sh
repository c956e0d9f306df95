#!/usr/bin/env bash
# Regenerates the README's screenshots in docs/ from headless runs of the
# game with fixed seeds and the input files in tools/gallery/inputs/.
# Same build, same pictures, byte for byte. The test ad network answers
# nothing (no-ads.json), so no test ad covers the game, except in the shots
# of the banner (test-ads.json: the defaults, every load filled).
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
  "gallery/menu         200  1  -"
  "gallery/swap         226  1  menu-next.jsonl"
  "gallery/salon        700  1  salon.jsonl"
  # Each monster as the menu first shows it (the seed picks who comes first),
  # after its fade-in.
  "characters/buggi     200  7  -  --size 640x360"
  "characters/mummy     200  5  -  --size 640x360"
  "characters/franki    200  17 -  --size 640x360"
  "characters/pampkin   200  1  -  --size 640x360"
  "characters/minotavr  200  3  -  --size 640x360"
  "characters/rabbit    200  18 -  --size 640x360"
  "characters/scarecrow 200  8  -  --size 640x360"
  "characters/vampi     200  4  -  --size 640x360"
  # Each monster seated in the salon chair in the dress it wore on the menu,
  # after the salon's fade-in.
  "salon/buggi          700  7  salon-buggi.jsonl      --size 640x360"
  "salon/mummy          700  5  salon-mummy.jsonl      --size 640x360"
  "salon/franki         700  17 salon-franki.jsonl     --size 640x360"
  "salon/pampkin        700  1  salon-pampkin.jsonl    --size 640x360"
  "salon/minotavr       700  3  salon-minotavr.jsonl   --size 640x360"
  "salon/rabbit         700  18 salon-rabbit.jsonl     --size 640x360"
  "salon/scarecrow      700  8  salon-scarecrow.jsonl  --size 640x360"
  "salon/vampi          700  4  salon-vampi.jsonl      --size 640x360"
  # The instrument table with the shower chosen, lifted and sparkling; the
  # washing tools at work.
  "gallery/table        592  1  salon-table.jsonl"
  "gallery/shampoo      775  18 salon-shampoo.jsonl"
  "gallery/shower       855  18 salon-shower.jsonl"
  "gallery/towel        580  17 salon-towel.jsonl"
  # Rabbit mid-jump: choosing the shampoo makes it react (a hop here).
  "salon/reaction       728  18 salon-reaction.jsonl"
  # A pink spray, the curler and the growth tool, one after the other.
  "gallery/styling      770  1  salon-style.jsonl"
  # The hairdryer, before and while it blows (strands turned away, fluttering).
  "styling/dryer-pampkin-before 715 1  salon-dryer-pampkin.jsonl --size 640x360"
  "styling/dryer-pampkin-after  764 1  salon-dryer-pampkin.jsonl --size 640x360"
  "styling/dryer-rabbit-before  715 18 salon-dryer-rabbit.jsonl  --size 640x360"
  "styling/dryer-rabbit-after   764 18 salon-dryer-rabbit.jsonl  --size 640x360"
  # The table in each of its eight slots, each monster dressed up with a
  # trapping, glasses and a hat, a dress change mid-hearts, and the photo:
  # its flash and two finished pictures.
  "table/slot-0        515  1  table-slots.jsonl"
  "table/slot-1        575  1  table-slots.jsonl"
  "table/slot-2        635  1  table-slots.jsonl"
  "table/slot-3        695  1  table-slots.jsonl"
  "table/slot-4        755  1  table-slots.jsonl"
  "table/slot-5        815  1  table-slots.jsonl"
  "table/slot-6        875  1  table-slots.jsonl"
  "table/slot-7        935  1  table-slots.jsonl"
  "dressup/buggi       1000  7  dressup-buggi.jsonl      --size 640x360"
  "dressup/mummy       1000  5  dressup-mummy.jsonl      --size 640x360"
  "dressup/franki      1000  17 dressup-franki.jsonl     --size 640x360"
  "dressup/pampkin     1000  1  dressup-pampkin.jsonl    --size 640x360"
  "dressup/minotavr    1000  3  dressup-minotavr.jsonl   --size 640x360"
  "dressup/rabbit      1000  18 dressup-rabbit.jsonl     --size 640x360"
  "dressup/scarecrow   1000  8  dressup-scarecrow.jsonl  --size 640x360"
  "dressup/vampi       1000  4  dressup-vampi.jsonl      --size 640x360"
  "gallery/dress-change 826 1  dress-change.jsonl"
  "gallery/photo-flash  938 1  photo-pampkin.jsonl"
  "gallery/photo-pampkin 1110 1 photo-pampkin.jsonl"
  "gallery/photo-buggi  1110 7  photo-buggi.jsonl"
  # The scissors (three passes over the top of the head) and the comb (one
  # slow stroke out of the hair), before and after; the table is scrolled to
  # the styling slot first.
  "styling/cut-pampkin-before   775 1  salon-scissors-pampkin.jsonl --size 640x360"
  "styling/cut-pampkin-after    900 1  salon-scissors-pampkin.jsonl --size 640x360"
  "styling/cut-franki-before    775 17 salon-scissors-franki.jsonl  --size 640x360"
  "styling/cut-franki-after     900 17 salon-scissors-franki.jsonl  --size 640x360"
  "styling/comb-mummy-before    775 5  salon-comb-mummy.jsonl       --size 640x360"
  "styling/comb-mummy-after     838 5  salon-comb-mummy.jsonl       --size 640x360"
  "styling/comb-rabbit-before   775 18 salon-comb-rabbit.jsonl      --size 640x360"
  "styling/comb-rabbit-after    838 18 salon-comb-rabbit.jsonl      --size 640x360"
  # Mummy and Vampi as they sit down, then after a sweep over the whole head:
  # three sprays one after the other, each form tool from the untouched hair,
  # and the growth tool.
  "styling/hair-mummy-before    800  5 forms-mummy.jsonl            --size 640x360"
  "styling/recolour-mummy-pink  980  5 recolour-mummy.jsonl         --size 640x360"
  "styling/recolour-mummy-blue  1170 5 recolour-mummy.jsonl         --size 640x360"
  "styling/recolour-mummy-purple 1360 5 recolour-mummy.jsonl        --size 640x360"
  "styling/forms-mummy-straight 980  5 forms-mummy.jsonl            --size 640x360"
  "styling/forms-mummy-curls    1170 5 forms-mummy.jsonl            --size 640x360"
  "styling/forms-mummy-waves    1360 5 forms-mummy.jsonl            --size 640x360"
  "styling/grow-mummy-after     980  5 grow-mummy.jsonl             --size 640x360"
  "styling/hair-vampi-before    800  4 forms-vampi.jsonl            --size 640x360"
  "styling/recolour-vampi-pink  980  4 recolour-vampi.jsonl         --size 640x360"
  "styling/recolour-vampi-green 1170 4 recolour-vampi.jsonl         --size 640x360"
  "styling/recolour-vampi-blonde 1360 4 recolour-vampi.jsonl        --size 640x360"
  "styling/forms-vampi-straight 980  4 forms-vampi.jsonl            --size 640x360"
  "styling/forms-vampi-curls    1170 4 forms-vampi.jsonl            --size 640x360"
  "styling/forms-vampi-waves    1360 4 forms-vampi.jsonl            --size 640x360"
  "styling/grow-vampi-after     980  4 grow-vampi.jsonl             --size 640x360"
  # With the default test ads (test-ads.json): the salon laid out above the
  # banner at 4:3, 16:9 and 21:9, after the interstitial that opens it.
  "ads/salon-banner-4x3   1000 1 salon.jsonl --size 1024x768 --ad-network tools/gallery/test-ads.json"
  "ads/salon-banner-16x9  1000 1 salon.jsonl --size 1280x720 --ad-network tools/gallery/test-ads.json"
  "ads/salon-banner-21x9  1000 1 salon.jsonl --size 1680x720 --ad-network tools/gallery/test-ads.json"
  # The towel, one stroke across the head and let go, on Pampkin and Vampi:
  # before, mid-stroke (the towel in hand, its icon faint on the table) and
  # after the hair has settled.
  "washing/towel-pampkin-before 555  1 washing-towel-pampkin.jsonl  --size 640x360"
  "washing/towel-pampkin-held   585  1 washing-towel-pampkin.jsonl  --size 640x360"
  "washing/towel-pampkin-after  660  1 washing-towel-pampkin.jsonl  --size 640x360"
  "washing/towel-vampi-before   555  4 washing-towel-vampi.jsonl    --size 640x360"
  "washing/towel-vampi-held     585  4 washing-towel-vampi.jsonl    --size 640x360"
  "washing/towel-vampi-after    660  4 washing-towel-vampi.jsonl    --size 640x360"
  "washing/shower-rabbit-before 555 18 salon-shower.jsonl           --size 640x360"
  "washing/shower-rabbit-after  900 18 salon-shower.jsonl           --size 640x360"
  "washing/shower-mummy-before  555  5 washing-shower-mummy.jsonl   --size 640x360"
  "washing/shower-mummy-after   900  5 washing-shower-mummy.jsonl   --size 640x360"
  # The tool in hand: the comb mid-stroke, its icon on the table faint.
  "gallery/tool-in-hand         805  5 salon-comb-mummy.jsonl"
  # The finished photo, tilted and whole, at 16:9 and 21:9.
  "gallery/photo-16x9           1110 1 photo-pampkin.jsonl --size 1280x720"
  "gallery/photo-21x9           1110 1 photo-pampkin.jsonl --size 1680x720"
  # A portrait phone: the landscape game as a band across its middle.
  "gallery/portrait-menu        200  1 -           --size 720x1280"
  "gallery/portrait-salon       700  1 salon.jsonl --size 720x1280"
  # The same with the test banner shown.
  "ads/photo-banner-16x9        1110 1 photo-pampkin.jsonl --size 1280x720 --ad-network tools/gallery/test-ads.json"
  "ads/portrait-banner-salon    1000 1 salon.jsonl --size 720x1280 --ad-network tools/gallery/test-ads.json"
)

cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target frizzle svgsheet pngsheet >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$out"

wanted=" $* "
for line in "${SHOTS[@]}"; do
  read -r name frame seed input extra <<<"$line"
  if [ $# -gt 0 ] && [[ "$wanted" != *" $name "* ]]; then continue; fi
  args=(--headless --frames "$frame" --seed "$seed" --shot "$frame:$out/$name.png")
  # No test ad covers the game unless the shot names an ad network file.
  if [[ "${extra:-}" != *--ad-network* ]]; then args+=(--ad-network tools/gallery/no-ads.json); fi
  if [ "$input" != "-" ]; then args+=(--input "$inputs/$input"); fi
  # shellcheck disable=SC2206
  if [ -n "${extra:-}" ]; then args+=($extra); fi
  mkdir -p "$(dirname "$out/$name.png")"
  "$build/frizzle" "${args[@]}"
  echo "$out/$name.png"
done

# Every instrument icon as it lies on the table, one row per table slot (the
# later slots scroll into view in the game).
name="gallery/instruments"
if [ $# -eq 0 ] || [[ "$wanted" == *" $name "* ]]; then
  sheet="$(mktemp --suffix .svg)"
  python3 tools/art/instruments.py sheet "$sheet"
  mkdir -p "$out/gallery"
  "$build/svgsheet" "$out/$name.png" 200 "$sheet" >/dev/null
  rm -f "$sheet"
  echo "$out/$name.png"
fi

# The menu and the salon at every landscape phone and tablet shape, one contact
# sheet each: 4:3, 16:10, 16:9 (top row), 19.5:9, 20:9, 21:9 (bottom row), all
# 540 pixels high.
SHAPES=(720x540 864x540 960x540 1170x540 1200x540 1260x540)
for room in menu salon; do
  name="gallery/shapes-$room"
  if [ $# -gt 0 ] && [[ "$wanted" != *" $name "* ]]; then continue; fi
  tmp="$(mktemp -d)"
  pictures=()
  for size in "${SHAPES[@]}"; do
    if [ "$room" = menu ]; then
      "$build/frizzle" --headless --frames 200 --seed 1 --size "$size" --shot "200:$tmp/$size.png" --ad-network tools/gallery/no-ads.json
    else
      "$build/frizzle" --headless --frames 700 --seed 1 --size "$size" --input "$inputs/salon.jsonl" --ad-network tools/gallery/no-ads.json \
        --shot "700:$tmp/$size.png"
    fi
    pictures+=("$tmp/$size.png")
  done
  mkdir -p "$out/gallery"
  "$build/pngsheet" "$out/$name.png" 270 3 "${pictures[@]}"
  rm -rf "$tmp"
  echo "$out/$name.png"
done
