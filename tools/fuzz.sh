#!/usr/bin/env bash
# Builds the reading-file fuzzer and runs it for a bounded time.
#   tools/fuzz.sh [seconds]   (default 30)
# Exits non-zero on any crash, leak, timeout or sanitizer report; the input
# that caused it is kept under the build folder's fuzz-artifacts/.
# TAVRIN_FUZZ_BUILD chooses the build folder (default build-fuzz in the tree).
set -euo pipefail

seconds=${1:-30}
case $seconds in
  '' | *[!0-9]* | 0) echo "usage: $0 [seconds > 0]" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRIN_FUZZ_BUILD:-$root/build-fuzz}

CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build"

# Work on a copy so the corpus in the tree only changes by hand.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$root/tests/fuzz/corpus" "$work/corpus"
artifacts=$build/fuzz-artifacts
mkdir -p "$artifacts"

# max_len lets inputs grow past two lines at the 64 KiB line bound.
status=0
(cd "$work" && "$build/fuzz_readingfile" \
    -max_total_time="$seconds" \
    -max_len=135168 \
    -timeout=10 \
    -rss_limit_mb=1024 \
    -print_final_stats=1 \
    -artifact_prefix="$artifacts/" \
    corpus) 2>&1 | tee "$work/fuzz.log" || status=$?

if [ "$status" -ne 0 ] || grep -qE 'runtime error:|ERROR: [A-Za-z]+Sanitizer' "$work/fuzz.log"; then
  echo "fuzz: FAILED (status $status); see $artifacts" >&2
  exit 1
fi
echo "fuzz: no findings in ${seconds}s"
