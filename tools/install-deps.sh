#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any of them is missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev libglm-dev libimgui-dev libstb-dev
  libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core
)
# Dear ImGui's SDL2 backends ship as sources under /usr/share/doc, which
# minimal images leave out when packages install.
imgui_backends=/usr/share/doc/libimgui-dev/examples/backends
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && [ -f "$imgui_backends/imgui_impl_sdl.cpp" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ! -f "$imgui_backends/imgui_impl_sdl.cpp" ]; then
  echo "Reinstalling libimgui-dev with $imgui_backends"
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends --reinstall \
    -o "DPkg::Options::=--path-include=/usr/share/doc/libimgui-dev*" libimgui-dev
fi
