#!/usr/bin/env bash
# An include that runs back up the layers is reported by tools/check-layers.sh
# (file and line) and does not compile against that library's include root.
# Usage: layers_test.sh SOURCE_DIR LAYERS_DIR CXX
set -euo pipefail
src="$1" layers="$2" cxx="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "layers_test: $*" >&2; exit 1; }

# A small tree: a platform header that reaches into the game, a game file
# that reaches into the scene, and includes that run the right way.
mkdir -p "$tmp/platform" "$tmp/game/frame" "$tmp/scene" "$tmp/app"
printf '#pragma once\n#include <vector>\n#include "platform/Math.hpp"\n#include "game/frame/C_Meny.hpp"\n' >"$tmp/platform/Bad.hpp"
printf '#include "platform/Math.hpp"\n\n  #  include <scene/Scene0.hpp>\n' >"$tmp/game/frame/Worse.cpp"
printf '#include "game/frame/C_Meny.hpp"\n#include "platform/Math.hpp"\n' >"$tmp/scene/Fine.cpp"
printf '#include "scene/Scene0.hpp"\n' >"$tmp/app/Fine.cpp"
set +e
out="$(bash "$src/tools/check-layers.sh" "$tmp")"
rc=$?
set -e
[[ $rc -eq 1 ]] || fail "check-layers exited $rc on a violating tree"
expected="game/frame/Worse.cpp:3: game/ may not include scene/ (layers run platform <- sdk <- game <- scene <- app): #  include <scene/Scene0.hpp>
platform/Bad.hpp:4: platform/ may not include game/ (layers run platform <- sdk <- game <- scene <- app): #include \"game/frame/C_Meny.hpp\""
[[ "$(sort <<<"$out")" == "$expected" ]] || fail "unexpected report:
$out"

# The compiler: platform's root has no game/, game's has.
mkdir -p "$tmp/probe"
printf '#include "game/frame/E_UIEnum.hpp"\n' >"$tmp/probe/up.cpp"
printf '#include "platform/Handle.hpp"\n' >"$tmp/probe/down.cpp"
"$cxx" -std=c++20 -fsyntax-only -I"$layers/platform" "$tmp/probe/down.cpp" || fail "platform/ does not see itself"
if "$cxx" -std=c++20 -fsyntax-only -I"$layers/platform" "$tmp/probe/up.cpp" 2>/dev/null; then
  fail "an include of game/ compiles against platform's include root"
fi
"$cxx" -std=c++20 -fsyntax-only -I"$layers/game" "$tmp/probe/up.cpp" || fail "game/ does not see itself"
