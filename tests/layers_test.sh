#!/usr/bin/env bash
# An include that runs back up the layers, or between the engine's wings, is
# reported by tools/check-layers.sh (file and line) and does not compile
# against that library's or that wing's include root.
# Usage: layers_test.sh SOURCE_DIR LAYERS_DIR CXX
set -euo pipefail
src="$1" layers="$2" cxx="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "layers_test: $*" >&2; exit 1; }

# A small tree: an engine header that reaches into the game, a game file
# that reaches into the scene, a core file that reaches up into the drawing
# wing, a source outside any wing, and includes that run the right way.
mkdir -p "$tmp/platform/base" "$tmp/platform/core" "$tmp/platform/window" "$tmp/game/frame" "$tmp/scene" "$tmp/app"
printf '#pragma once\n#include <vector>\n#include "platform/base/Math.hpp"\n#include "game/frame/C_Meny.hpp"\n' >"$tmp/platform/base/Bad.hpp"
printf '#include "platform/core/World.hpp"\n#include "platform/base/Math.hpp"\n # include "platform/draw/Assets.hpp"\n' >"$tmp/platform/core/Up.cpp"
printf '#include "platform/draw/Renderer.hpp"\n#include "platform/core/World.hpp"\n' >"$tmp/platform/window/Down.cpp"
printf '#include "platform/base/Math.hpp"\n' >"$tmp/platform/Loose.cpp"
printf '#include "platform/base/Math.hpp"\n\n  #  include <scene/Scene0.hpp>\n' >"$tmp/game/frame/Worse.cpp"
printf '#include "game/frame/C_Meny.hpp"\n#include "platform/base/Math.hpp"\n' >"$tmp/scene/Fine.cpp"
printf '#include "scene/Scene0.hpp"\n' >"$tmp/app/Fine.cpp"
set +e
out="$(bash "$src/tools/check-layers.sh" "$tmp")"
rc=$?
set -e
[[ $rc -eq 1 ]] || fail "check-layers exited $rc on a violating tree"
expected="game/frame/Worse.cpp:3: game/ may not include scene/ (layers run platform <- sdk <- game <- scene <- app): #  include <scene/Scene0.hpp>
platform/Loose.cpp: every engine source lives in a wing (platform/<wing>/)
platform/base/Bad.hpp:4: platform/ may not include game/ (layers run platform <- sdk <- game <- scene <- app): #include \"game/frame/C_Meny.hpp\"
platform/core/Up.cpp:3: platform/core/ may not include platform/draw/ (wings run base <- core <- physics <- draw <- sound <- native <- ads <- window): # include \"platform/draw/Assets.hpp\""
[[ "$(sort <<<"$out")" == "$expected" ]] || fail "unexpected report:
$out"

# The compiler: platform's root has no game/, game's has.
mkdir -p "$tmp/probe"
printf '#include "game/frame/E_UIEnum.hpp"\n' >"$tmp/probe/up.cpp"
printf '#include "platform/base/Handle.hpp"\n' >"$tmp/probe/down.cpp"
"$cxx" -std=c++20 -fsyntax-only -I"$layers/platform" "$tmp/probe/down.cpp" || fail "platform/ does not see itself"
if "$cxx" -std=c++20 -fsyntax-only -I"$layers/platform" "$tmp/probe/up.cpp" 2>/dev/null; then
  fail "an include of game/ compiles against platform's include root"
fi
"$cxx" -std=c++20 -fsyntax-only -I"$layers/game" "$tmp/probe/up.cpp" || fail "game/ does not see itself"

# Between wings: the core's root has base/ and core/ but not draw/.
printf '#include "platform/base/Curve.hpp"\n' >"$tmp/probe/wing-down.cpp"
"$cxx" -std=c++20 -fsyntax-only -I"$layers/platform-core" "$tmp/probe/wing-down.cpp" || fail "platform/core does not see platform/base"
[[ -d "$layers/platform-core/platform/core" ]] || fail "platform/core's root does not link its own wing"
[[ ! -e "$layers/platform-core/platform/draw" ]] || fail "platform/core's root links platform/draw"
[[ -e "$layers/platform-window/platform/draw" ]] || fail "platform/window's root does not link platform/draw"
printf '#include "platform/draw/Gui.hpp"\n' >"$tmp/probe/wing-up.cpp"
if "$cxx" -std=c++20 -fsyntax-only -I"$layers/platform-core" "$tmp/probe/wing-up.cpp" 2>/dev/null; then
  fail "an include of platform/draw compiles against platform/core's include root"
fi
echo "layers_test: passed"
