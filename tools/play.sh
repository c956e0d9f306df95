#!/usr/bin/env bash
# Installs what is missing, builds, and opens the game window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target frizzle
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running a short headless game instead (build/frizzle --headless --frames 300 --trace -)."
  exec build/frizzle --headless --frames 300 --trace -
fi
exec build/frizzle "$@"
