#!/usr/bin/env bash
# Start-up benchmark: how long Tavrin takes from launch until its window is
# mapped, against a bare Qt window of the same size, on a private X server.
# Launches alternate (bare, tavrin, bare, tavrin...) so both see the same
# machine; each run waits for the X server's MapNotify, not a poll. Runs in
# English, then in Hindi; each prints the median of the pairs' ratios beside
# the ratio of the medians. Then counts, with strace, the files and folders an
# everyday start makes or removes.
#   tools/bench/startup.sh [PAIRS]     (default 12; builds the "bench" preset)
set -euo pipefail
cd "$(dirname "$0")/../.."
pairs=${1:-12}
case $pairs in '' | *[!0-9]* | 0) echo "usage: $0 [pairs > 0]" >&2; exit 2 ;; esac

for t in Xvfb strace; do command -v $t >/dev/null || { echo "needs $t (apt-get install ${t,,})" >&2; exit 2; }; done
# TAVRIN_BENCH_BUILD: the build folder (default build-bench, the "bench" preset's).
build=${TAVRIN_BENCH_BUILD:-build-bench}
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target tavrin tavrin-barewindow tavrin-mapwait >/dev/null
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

# median, min, max of column $2 of a file
stats() { sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR]=$c} END {
  m = (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2; print m, v[1], v[NR] }'; }

# run LABEL: alternating pairs in a fresh per-user world (no settings, no
# lock, no caches of the tester's), in the language the environment names.
run() {
  local label=$1 world=$work/$1
  for d in config data cache runtime; do mkdir -p -m 700 "$world/$d"; done
  export XDG_CONFIG_HOME=$world/config XDG_DATA_HOME=$world/data XDG_CACHE_HOME=$world/cache
  export XDG_RUNTIME_DIR=$world/runtime
  # One launch of each first, not counted: it records the first start and
  # warms the file cache.
  "$mapwait" "$bare" >/dev/null
  "$mapwait" "$app" >/dev/null
  : >"$world/bare" ; : >"$world/app"
  for _ in $(seq "$pairs"); do
    "$mapwait" "$bare" >>"$world/bare"
    "$mapwait" "$app" >>"$world/app"
  done
  paste "$world/bare" "$world/app" | awk '{print $3 / $1}' >"$world/ratios"
  local bm bmin bmax am amin amax brss arss ratio
  read -r bm bmin bmax < <(stats "$world/bare" 1)
  read -r am amin amax < <(stats "$world/app" 1)
  read -r brss _ _ < <(stats "$world/bare" 2)
  read -r arss _ _ < <(stats "$world/app" 2)
  read -r ratio _ _ < <(stats "$world/ratios" 1)
  awk -v label="$label" -v bm="$bm" -v bmin="$bmin" -v bmax="$bmax" -v am="$am" \
      -v amin="$amin" -v amax="$amax" -v brss="$brss" -v arss="$arss" -v ratio="$ratio" 'BEGIN {
    printf "%-22s %10s %10s %10s %10s\n", label ": to MapNotify", "median ms", "min ms", "max ms", "RSS MiB"
    printf "%-22s %10.1f %10.1f %10.1f %10.1f\n", "bare Qt window", bm/1000, bmin/1000, bmax/1000, brss/1024
    printf "%-22s %10.1f %10.1f %10.1f %10.1f\n", "tavrin", am/1000, amin/1000, amax/1000, arss/1024
    printf "%-22s %10.2f %32s %+9.1f\n", "ratio / difference", am/bm, "", (arss-brss)/1024
    printf "%-22s %10.2f\n", "median of pair ratios", ratio }'
}

# Instructions from launch to the window's map request, which the machine's
# other work does not move (callgrind, where valgrind is installed), in the
# world a run above left.
instructions() {
  local label=$1 program=$2 world=$work/$1
  export XDG_CONFIG_HOME=$world/config XDG_DATA_HOME=$world/data XDG_CACHE_HOME=$world/cache
  export XDG_RUNTIME_DIR=$world/runtime
  rm -f "$work/callgrind".*
  "$mapwait" valgrind --tool=callgrind --dump-before=xcb_map_window \
    --callgrind-out-file="$work/callgrind" "$program" >/dev/null 2>&1 || true
  sed -n 's/^summary: //p' "$work/callgrind.1" 2>/dev/null
}

echo "load before: $(uptime)"
LANGUAGE=en run English
LANGUAGE=hi run Hindi
printf "(%d alternating pairs each, medians)\n" "$pairs"

if command -v valgrind >/dev/null; then
  bare_ir=$(LANGUAGE=en instructions English "$bare")
  en_ir=$(LANGUAGE=en instructions English "$app")
  hi_ir=$(LANGUAGE=hi instructions Hindi "$app")
  awk -v b="$bare_ir" -v e="$en_ir" -v h="$hi_ir" 'BEGIN {
    if (!b || !e || !h) { print "instructions to the map request: not measured"; exit }
    printf "instructions to the map request: bare %.1fM, English %.1fM (%.3f), Hindi %.1fM (%.3f)\n",
      b/1e6, e/1e6, e/b, h/1e6, h/b }'
fi

# What an everyday start (settings file and runtime folder already there, as
# the runs above left them) makes, removes or renames on the disk.
LANGUAGE=en strace -f -qq -o "$work/strace" \
  -e trace=mkdir,mkdirat,rmdir,unlink,unlinkat,rename,renameat,renameat2 \
  "$mapwait" "$app" >/dev/null
calls=$(grep -E '^[0-9]+ +[a-z0-9]+\(' "$work/strace" | sed -E 's/^[0-9]+ +/  /' || true)
done_calls=$(grep -v ' = -1 ' <<<"$calls" | grep -c . || true)
echo "files and folders an everyday start made, removed or renamed: $done_calls" \
     "(of $(grep -c . <<<"$calls" || true) calls)"
grep -v ' = -1 ' <<<"$calls" || true
echo "load after: $(uptime)"
