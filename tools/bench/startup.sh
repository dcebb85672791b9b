#!/usr/bin/env bash
# Start-up benchmark: how long Tavrin takes from launch until its window is
# mapped, against a bare Qt window of the same size, on a private X server.
# Launches alternate (bare, tavrin, bare, tavrin...) so both see the same
# machine; each run waits for the X server's MapNotify, not a poll.
#   tools/bench/startup.sh [PAIRS]     (default 12; builds the "bench" preset)
set -euo pipefail
cd "$(dirname "$0")/../.."
pairs=${1:-12}
case $pairs in '' | *[!0-9]* | 0) echo "usage: $0 [pairs > 0]" >&2; exit 2 ;; esac

for t in Xvfb; do command -v $t >/dev/null || { echo "needs $t (apt-get install xvfb)" >&2; exit 2; }; done
cmake --preset bench >/dev/null
cmake --build --preset bench --target tavrin tavrin-barewindow tavrin-mapwait >/dev/null
build=build-bench
bare=$build/tools/bench/tavrin-barewindow
app=${TAVRIN_BENCH_APP:-$build/tavrin} # another build of the program, to compare
mapwait=$build/tools/bench/tavrin-mapwait

work=$(mktemp -d)
fd=$work/display
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$fd" 2>/dev/null &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$fd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$fd")"

# A fresh per-user world: no settings, no lock, no caches of the tester's.
for d in config data cache runtime; do mkdir -m 700 "$work/$d"; done
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime

# One launch of each first, not counted: it records the first start and
# warms the file cache.
"$mapwait" "$bare" >/dev/null
"$mapwait" "$app" >/dev/null

: >"$work/bare" ; : >"$work/app"
for _ in $(seq "$pairs"); do
  "$mapwait" "$bare" >>"$work/bare"
  "$mapwait" "$app" >>"$work/app"
done

# median, min, max of column $2 of a file
stats() { sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {
  m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; print m, v[1], v[NR] }'; }
read -r bm bmin bmax < <(stats "$work/bare" 1)
read -r am amin amax < <(stats "$work/app" 1)
read -r brss _ _ < <(stats "$work/bare" 2)
read -r arss _ _ < <(stats "$work/app" 2)

awk -v bm="$bm" -v bmin="$bmin" -v bmax="$bmax" -v am="$am" -v amin="$amin" -v amax="$amax" \
    -v brss="$brss" -v arss="$arss" -v n="$pairs" 'BEGIN {
  printf "%-22s %10s %10s %10s %10s\n", "launch to MapNotify", "median ms", "min ms", "max ms", "RSS MiB"
  printf "%-22s %10.1f %10.1f %10.1f %10.1f\n", "bare Qt window", bm/1000, bmin/1000, bmax/1000, brss/1024
  printf "%-22s %10.1f %10.1f %10.1f %10.1f\n", "tavrin", am/1000, amin/1000, amax/1000, arss/1024
  printf "%-22s %10.2f %32s %+9.1f\n", "ratio / difference", am/bm, "", (arss-brss)/1024
  printf "(%d alternating pairs, medians)\n", n }'
