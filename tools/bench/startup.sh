#!/usr/bin/env bash
# Start-up benchmark: time from launch until the main window is mapped, for
# tavrin and for a bare Qt window, on a private X server.
# Usage: tools/bench/startup.sh [BUILD_DIR] [RUNS]   (needs xvfb and xdotool)
set -euo pipefail
build=${1:-build}
runs=${2:-20}
for t in Xvfb xdotool; do command -v $t >/dev/null || { echo "needs $t" >&2; exit 2; }; done

fd=$(mktemp)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$fd" 2>/dev/null &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -f "$fd"' EXIT
for _ in $(seq 50); do [ -s "$fd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$fd")"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export XDG_CONFIG_HOME=$(mktemp -d)

measure() {
  local prog=$1 total=0 best=999999
  for _ in $(seq "$runs"); do
    local start end pid ms
    start=$(date +%s%N)
    "$prog" >/dev/null 2>/tmp/bench-$$.err &
    pid=$!
    # Poll without xdotool's own half-second sleep, for at most 10 s.
    until xdotool search --onlyvisible --name '^Tavrin v1.0$' >/dev/null 2>&1; do
      [ $(( $(date +%s%N) - start )) -lt 10000000000 ] || { echo "$prog: no window" >&2; exit 1; }
      sleep 0.005 # leave the X server room to accept the program's connection
    done
    end=$(date +%s%N)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    ms=$(( (end - start) / 1000000 ))
    total=$((total + ms)); [ "$ms" -lt "$best" ] && best=$ms
  done
  printf '%-28s mean %4d ms   best %4d ms   (%d runs)\n' "$(basename "$prog")" $((total / runs)) "$best" "$runs"
}

measure "$build/tools/bench/tavrin-barewindow"
measure "$build/tavrin"
