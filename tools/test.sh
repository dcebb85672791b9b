#!/usr/bin/env bash
# Installs what is missing, builds the test suite twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs it, then fuzzes
# the reading-file reader for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON \
  -DTAVRIN_BUILD_TOOLS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

bash tools/fuzz.sh "${TAVRIN_FUZZ_SECONDS:-30}"
