#!/usr/bin/env bash
# Instructions per frame over a whole scene match, from callgrind, each divided by the match's
# frames: the whole process; the frame loop (`engine::World::Step`, inclusive); the rest of the
# match (`PlayMatch` less the frame loop: set-up, the bot, the observer); the process outside
# the match (start-up and exit), and of that the dynamic loader (`_dl_start`).
# Usage: benches/process/callgrind-match.sh [LUDO] [SEED] [FRAME_TIME] [SEATS]
# (defaults: the release build's ludo, seed 3, 1/15, 4 seats). Needs valgrind.
set -euo pipefail
ludo=${1:-build/release/src/app/ludo}
seed=${2:-3}
frame_time=${3:-1/15}
seats=${4:-4}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

valgrind --tool=callgrind --callgrind-out-file="$out/cg" "$ludo" simulate --seed "$seed" \
  --frame-time "$frame_time" --seats "$seats" --json >"$out/json" 2>"$out/log"
frames=$(python3 -c 'import json,sys; print(int(json.load(open(sys.argv[1]))["frames"]["mean"]))' "$out/json")
callgrind_annotate --inclusive=yes --threshold=100 "$out/cg" >"$out/annotate"
total=$(awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }' "$out/annotate")
inclusive() {
  awk -v name="$1" 'index($0, name) { gsub(",", "", $1); print $1; exit }' "$out/annotate"
}
loop=$(inclusive 'engine::World::Step()')
match=$(inclusive 'content::match::PlayMatch(')
loader=$(inclusive 'rtld.c:_dl_start')
echo "frames: $frames"
awk -v t="$total" -v l="${loop:-0}" -v m="${match:-0}" -v d="${loader:-0}" -v f="$frames" 'BEGIN {
  printf "instructions per frame, whole process:  %.0f\n", t / f
  printf "  frame loop (World::Step):             %.0f\n", l / f
  printf "  rest of the match (set-up, observer): %.0f\n", (m - l) / f
  printf "  outside the match (start-up, exit):   %.0f\n", (t - m) / f
  printf "    of which the dynamic loader:        %.0f\n", d / f
}'
