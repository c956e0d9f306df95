#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: in a Release
# build, with clang++ as well when it is installed (build-clang), in an
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the web page in a
# headless browser (tools/web.sh test; its libraries are kept in build-web).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs="$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
if command -v clang++ >/dev/null && command -v clang >/dev/null; then
  cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build build-clang -j"$jobs"
  ctest --test-dir build-clang --output-on-failure -j"$jobs"
fi
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFRIZZLE_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
# The web page against the desktop build's pictures (build/frizzle).
FRIZZLE_WEB_JOBS="$jobs" tools/web.sh test
