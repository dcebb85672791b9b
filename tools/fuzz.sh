#!/usr/bin/env bash
# Builds the fuzzers (the reading-file reader, the archival finish of a
# tagged PDF, the settings file reader against QSettings) and runs each for
# a bounded time.
#   tools/fuzz.sh [seconds]   (default 30, for each)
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

# Work on copies so the corpora in the tree only change by hand.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=$build/fuzz-artifacts
mkdir -p "$artifacts"

# fuzz TARGET CORPUS MAX_LEN
fuzz() {
  local target=$1 corpus=$2 max_len=$3 status=0
  cp -R "$root/tests/fuzz/$corpus" "$work/$corpus"
  (cd "$work" && "$build/$target" \
      -max_total_time="$seconds" \
      -max_len="$max_len" \
      -timeout=10 \
      -rss_limit_mb=1024 \
      -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" \
      "$corpus") 2>&1 | tee "$work/$target.log" || status=$?
  if [ "$status" -ne 0 ] || grep -qE 'runtime error:|ERROR: [A-Za-z]+Sanitizer' "$work/$target.log"; then
    echo "fuzz: $target FAILED (status $status); see $artifacts" >&2
    exit 1
  fi
  echo "fuzz: $target: no findings in ${seconds}s"
}

# max_len lets reading files grow past two lines at the 64 KiB line bound, and
# PDFs a little past the largest seed.
fuzz fuzz_readingfile corpus 135168
fuzz fuzz_pdfarchive corpus-pdfarchive 16384
fuzz fuzz_inireader corpus-inireader 4096
