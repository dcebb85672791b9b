#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the test suite twice
# (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# it, then fuzzes the reading-file reader and the archival PDF finish for a
# short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

jobs=$(nproc)
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash tools/fuzz.sh "${TAVRIN_FUZZ_SECONDS:-30}"

# Installed desktop files and the Debian package.
bash tools/check-install.sh
