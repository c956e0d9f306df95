#!/usr/bin/env bash
# The game as a web page: installs what is missing (Debian's emscripten and
# chromium, the source packages of the libraries, playwright-core from npm),
# builds the libraries once into build-web/deps-*, the game into
# build-web/game, and lays the page out in build-web/site.
#
#   tools/web.sh            build, then serve on 127.0.0.1 and print the address
#   tools/web.sh build      build only
#   tools/web.sh test       build, then run the browser tests (headless chromium)
#   tools/web.sh install    install what is missing, nothing else
#
# FRIZZLE_WEB_PORT picks the port (8310). The page runs on one thread: in
# local headless chromium it drew its first frame sooner so, and it needs no
# cross-origin isolation. FRIZZLE_WEB_THREADS=1 builds it with browser
# threads instead (the worker pool and the start-up thread as on the
# desktop; the server sends the isolation headers either way).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build-web"
mode="${1:-serve}"
threads="${FRIZZLE_WEB_THREADS:-0}"
jobs="${FRIZZLE_WEB_JOBS:-6}"
if [ "$threads" = 1 ]; then variant=mt; else variant=st; fi
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
# Debian's emscripten runs its JavaScript tools on Debian's node modules,
# which a Node.js from elsewhere does not look in by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

say() { echo "web: $*"; }

# Source entries for `apt-get source`, one for each binary entry this
# machine already has, when it has none.
add_source_entries() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  local tmp
  tmp="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$tmp"
    echo >>"$tmp"
  done
  if [ -s "$tmp" ]; then
    "${sudo[@]}" install -m 644 "$tmp" /etc/apt/sources.list.d/frizzle-web-src.sources
  fi
  : >"$tmp"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n -e 's/^deb \(.*\)/deb-src \1/p' "$f" >>"$tmp"
  done
  if [ -s "$tmp" ]; then
    "${sudo[@]}" install -m 644 "$tmp" /etc/apt/sources.list.d/frizzle-web-src.list
  fi
  rm -f "$tmp"
  "${sudo[@]}" apt-get update -qq
}

# Whether the browser for the tests is here: Debian's chromium and
# playwright-core to drive it.
browser_ready() {
  [ -x "${FRIZZLE_CHROMIUM:-/usr/bin/chromium}" ] && [ -d "$out/npm/node_modules/playwright-core" ]
}

install_browser() {
  if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
    say "installing chromium"
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends chromium >/dev/null 2>&1 ||
      { "${sudo[@]}" apt-get update -qq >/dev/null 2>&1 &&
        "${sudo[@]}" apt-get install -y -qq --no-install-recommends chromium >/dev/null 2>&1; } || true
  fi
  if [ ! -d "$out/npm/node_modules/playwright-core" ]; then
    say "installing playwright-core"
    mkdir -p "$out/npm"
    cp tools/web/package.json "$out/npm/package.json"
    (cd "$out/npm" && npm install --no-audit --no-fund --loglevel=error >/dev/null 2>&1) || true
  fi
}

install_missing() {
  local packages=(emscripten dpkg-dev cmake fonts-dejavu-core
                  libglm-dev nlohmann-json3-dev libcli11-dev libimgui-dev)
  local missing=()
  for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then missing+=("$p"); fi
  done
  # Node.js may come from elsewhere than Debian; only its commands matter.
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  if [ ${#missing[@]} -gt 0 ]; then
    say "installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# The source packages, unpacked with their Debian patches, in build-web/src.
fetch_sources() {
  mkdir -p "$out/src"
  local need=()
  for p in libsdl2 libsdl2-image libsdl2-mixer box2d imgui; do
    compgen -G "$out/src/${p}_*.dsc" >/dev/null || need+=("$p")
  done
  if [ ${#need[@]} -gt 0 ]; then
    add_source_entries
    say "fetching the source packages ${need[*]}"
    (cd "$out/src" && apt-get source -qq --download-only "${need[@]}" >/dev/null 2>&1) ||
      (cd "$out/src" && "${sudo[@]}" apt-get update -qq && apt-get source -qq --download-only "${need[@]}" >/dev/null)
  fi
  for dsc in "$out/src"/*.dsc; do
    local base dir
    base="$(basename "$dsc" .dsc)"
    dir="$out/src/$(echo "$base" | sed -E 's/_([^-]*)(-[^-]*)?$/-\1/')"
    [ -d "$dir" ] || (cd "$out/src" && dpkg-source -x "$(basename "$dsc")" >/dev/null 2>&1)
  done
}

src_dir() { compgen -G "$out/src/$1-[0-9]*" | grep -v '\.' | head -1 || ls -d "$out/src/$1"-[0-9]*/ | head -1; }

# One library from its source package, as a static library in the prefix.
build_dep() {
  local name="$1" dir="$2"
  shift 2
  local stamp="$deps/$name.stamp" key
  key="$(basename "$dir") $cflags $*"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then return 0; fi
  say "building $name ($(basename "$dir"), $variant)"
  rm -rf "$deps/build/$name"
  emcmake cmake -S "$dir" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps/prefix" -DCMAKE_PREFIX_PATH="$deps/prefix" \
    -DCMAKE_FIND_ROOT_PATH="$deps/prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" "$@" >"$deps/build-$name.log" 2>&1 ||
    { tail -30 "$deps/build-$name.log"; exit 1; }
  cmake --build "$deps/build/$name" -j"$jobs" >>"$deps/build-$name.log" 2>&1 ||
    { tail -30 "$deps/build-$name.log"; exit 1; }
  cmake --install "$deps/build/$name" >>"$deps/build-$name.log" 2>&1 ||
    { tail -30 "$deps/build-$name.log"; exit 1; }
  echo "$key" >"$stamp"
}

build_deps() {
  deps="$out/deps-$variant"
  mkdir -p "$deps"
  cflags="-O2"
  [ "$threads" = 1 ] && cflags="$cflags -pthread"
  local sdl img mix b2d
  sdl="$(ls -d "$out"/src/libsdl2-2*/ | head -1)"
  img="$(ls -d "$out"/src/libsdl2-image-*/ | head -1)"
  mix="$(ls -d "$out"/src/libsdl2-mixer-*/ | head -1)"
  b2d="$(ls -d "$out"/src/box2d-*/ | head -1)"
  local sdlThreads=OFF
  [ "$threads" = 1 ] && sdlThreads=ON
  build_dep SDL2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=$sdlThreads \
    -DSDL_PTHREADS=$sdlThreads
  # Only what the game reads and writes: SVG art (the library's own reader)
  # and PNG (stb_image to read, its own writer for pictures).
  build_dep SDL2_image "$img" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF
  # The clips are all WAV, which the library reads by itself.
  build_dep SDL2_mixer "$mix" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
  build_dep box2d "$b2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

install_missing
install_browser
[ "$mode" = install ] && exit 0
fetch_sources
build_deps

build_game() {
  local game="$out/game-$variant" imgui
  imgui="$(ls -d "$out"/src/imgui-*/ | head -1)"
  if [ ! -f "$game/CMakeCache.txt" ]; then
    say "configuring the game ($variant)"
    # The build runs its synthesiser (a wasm program) on this machine's node.
    emcmake cmake -S "$root" -B "$game" -DCMAKE_BUILD_TYPE=Release -DFRIZZLE_WEB_DEPS="$deps/prefix" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
      -DFRIZZLE_WEB_IMGUI="${imgui%/}" -DFRIZZLE_WEB_THREADS="$([ "$threads" = 1 ] && echo ON || echo OFF)" \
      >"$out/configure-$variant.log" 2>&1 || { tail -30 "$out/configure-$variant.log"; exit 1; }
  fi
  say "building the game ($variant)"
  cmake --build "$game" -j"$jobs" --target frizzle >"$out/build-$variant.log" 2>&1 ||
    { grep -E "error|Error" -A3 "$out/build-$variant.log" | cut -c1-300 | head -60; exit 1; }
  node tools/web/site.mjs "$game" "$out/site-$variant" "$threads"
  ln -sfn "site-$variant" "$out/site"
}

build_game
case "$mode" in
  build) ;;
  serve)
    port="${FRIZZLE_WEB_PORT:-8310}"
    say "open the address below in a browser (Ctrl+C stops)"
    exec node tools/web/serve.mjs "$out/site" "$port"
    ;;
  test)
    if ! browser_ready; then
      echo "web: SKIPPED the browser tests: chromium or playwright-core cannot be installed on this machine"
      exit 0
    fi
    exec node --test --test-concurrency=1 tools/web/tests/
    ;;
  *)
    echo "usage: tools/web.sh [serve|build|test|install]" >&2
    exit 2
    ;;
esac
