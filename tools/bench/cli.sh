#!/usr/bin/env bash
# Command-line benchmark: whole processes, side by side with a floor built
# the same way, alternating runs so both see the same machine.
#   text and JSON of a reading   against a bare QCoreApplication that prints a line
#   a PDF of a reading           against a bare program writing a one-line Pango/Cairo PDF
#   a reading for two            against a single reading
#   a PDF of a reading           against another build's (BEFORE=path/to/tavrin), if given
#   tools/bench/cli.sh [RUNS]     (default 15; builds the "bench" preset)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
case $runs in '' | *[!0-9]* | 0) echo "usage: $0 [runs > 0]" >&2; exit 2 ;; esac

cmake --preset bench >/dev/null
cmake --build --preset bench --target tavrin tavrin-bareprint tavrin-barepdf >/dev/null
build=build-bench
app=$build/tavrin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No display and a private home: the command line must need neither.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$work/run"

# Wall time of one run in microseconds.
timed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

# median, min, max of a file of numbers
stats() { sort -n "$1" | awk '{v[NR]=$1} END {
  m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; print m, v[1], v[NR] }'; }

# compare NAME FLOOR... -- COMMAND...
compare() {
  local name=$1; shift
  local floor=() cmd=()
  while [ "$1" != -- ]; do floor+=("$1"); shift; done; shift
  cmd=("$@")
  "${floor[@]}" >/dev/null; "${cmd[@]}" >/dev/null # warm the file cache
  : >"$work/floor"; : >"$work/cmd"
  for _ in $(seq "$runs"); do
    timed "${floor[@]}" >>"$work/floor"
    timed "${cmd[@]}" >>"$work/cmd"
  done
  read -r fm fmin fmax < <(stats "$work/floor")
  read -r cm cmin cmax < <(stats "$work/cmd")
  awk -v n="$name" -v fm="$fm" -v fmin="$fmin" -v fmax="$fmax" -v cm="$cm" -v cmin="$cmin" \
      -v cmax="$cmax" 'BEGIN {
    printf "%-13s floor %6.1f ms (%5.1f-%5.1f)   tavrin %6.1f ms (%5.1f-%5.1f)   ratio %.2f\n",
           n, fm/1000, fmin/1000, fmax/1000, cm/1000, cmin/1000, cmax/1000, cm/fm }'
}

compare text "$build/tools/bench/tavrin-bareprint" -- \
  "$app" --reading "Asha Rao" --lines 4
compare json "$build/tools/bench/tavrin-bareprint" -- \
  "$app" --reading "Asha Rao" --lines 4 --format json
# A reading for two against a single reading, the "floor" here.
compare two "$app" --reading "Asha Rao" --lines 4 --format json -- \
  "$app" --reading "Asha Rao" --lines 4 --with Ravi --with-lines 11 --format json
compare pdf "$build/tools/bench/tavrin-barepdf" "$work/floor.pdf" -- \
  "$app" --reading "Asha Rao" --lines 4 --format pdf --output "$work/reading.pdf"
echo "PDF of a reading: $(stat -c %s "$work/reading.pdf") bytes; floor PDF: $(stat -c %s "$work/floor.pdf") bytes"
if [ -n "${BEFORE:-}" ]; then
  compare "pdf vs before" "$BEFORE" --reading "Asha Rao" --lines 4 --format pdf --output "$work/before.pdf" -- \
    "$app" --reading "Asha Rao" --lines 4 --format pdf --output "$work/reading.pdf"
fi
echo "($runs alternating runs each, medians)"
