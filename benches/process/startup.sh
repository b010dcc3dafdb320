#!/usr/bin/env bash
# Whole-process start-up of the commands that need no window: the median wall time of RUNS
# runs (after one warm-up) of `ludo --version`, a one-match rules-only `simulate` and a
# one-match scene `simulate` at 1/15 s, and the shared libraries each loads.
# Usage: benches/process/startup.sh [LUDO] [RUNS]   (LUDO defaults to the release build's)
set -euo pipefail
ludo=${1:-build/release/src/app/ludo}
runs=${2:-21}

median_ms() {
  local times=() start end
  "$@" >/dev/null 2>&1 || true
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || true
    end=$EPOCHREALTIME
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

printf '%-44s %10s\n' "command" "median ms"
printf '%-44s %10s\n' "ludo --version" "$(median_ms "$ludo" --version)"
printf '%-44s %10s\n' "ludo simulate --matches 1 --rules-only" \
  "$(median_ms "$ludo" simulate --matches 1 --rules-only)"
printf '%-44s %10s\n' "ludo simulate --matches 1 --frame-time 1/15" \
  "$(median_ms "$ludo" simulate --matches 1 --frame-time 1/15)"
printf 'shared libraries loaded by %s: %s\n' "$ludo" "$(ldd "$ludo" | wc -l)"
