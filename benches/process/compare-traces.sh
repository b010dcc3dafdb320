#!/usr/bin/env bash
# Plays the same seeded matches with two builds and reports every configuration whose
# trace differs: 96 scene configurations (every variant, 1/60 and 1/15 s frames, in Blitz
# and out, six seat set-ups) and rules-only traces of every variant with 2, 3 and 4 Easy
# or Hard seats. Only the matches-per-second line is left out of the comparison.
# Usage: compare-traces.sh BEFORE_LUDO AFTER_LUDO [MATCHES] [JOBS]
set -euo pipefail
before=${1:?usage: compare-traces.sh BEFORE_LUDO AFTER_LUDO [MATCHES] [JOBS]}
after=${2:?usage: compare-traces.sh BEFORE_LUDO AFTER_LUDO [MATCHES] [JOBS]}
matches=${3:-10}
jobs=${4:-4}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

setups=(
  "--seats 4"
  "--seats 4 --computer 1,3"
  "--seats 4 --computer-level hard"
  "--seats 3 --computer-level Red=hard"
  "--seats 2"
  "--seats 2 --computer-level hard"
)
configs=()
for variant in normal atomic anti onekicked; do
  for frame in 1/60 1/15; do
    for blitz in "" "--blitz"; do
      for setup in "${setups[@]}"; do
        configs+=("--variant $variant --frame-time $frame $blitz $setup --matches $matches --seed 11 --trace --check-turns")
      done
    done
  done
  for seats in 2 3 4; do
    configs+=("--variant $variant --seats $seats --rules-only --matches $((matches * 30)) --seed 11 --trace --check-turns")
    configs+=("--variant $variant --seats $seats --computer-level hard --rules-only --matches $((matches * 6)) --seed 11 --trace --check-turns")
  done
done

run_one() { # binary, output file, options
  local binary=$1 file=$2
  shift 2
  # shellcheck disable=SC2068
  "$binary" simulate $@ 2>/dev/null | grep -v ' matches per second ' >"$file"
}
export -f run_one

printf '%s\n' "${configs[@]}" | awk '{print NR "\t" $0}' >"$out/list"
while IFS=$'\t' read -r n options; do
  printf '%s\t%s\t%s\n' "$before" "$out/$n.before" "$options"
  printf '%s\t%s\t%s\n' "$after" "$out/$n.after" "$options"
done <"$out/list" | xargs -P "$jobs" -d '\n' -I{} bash -c 'IFS=$'"'"'\t'"'"' read -r b f o <<<"{}"; run_one "$b" "$f" $o'

differ=0
while IFS=$'\t' read -r n options; do
  if ! cmp -s "$out/$n.before" "$out/$n.after"; then
    echo "differs: $options" >&2
    diff "$out/$n.before" "$out/$n.after" | head -5 >&2 || true
    differ=$((differ + 1))
  fi
done <"$out/list"
total=$(wc -l <"$out/list")
if ((differ > 0)); then
  echo "$differ of $total configurations differ" >&2
  exit 1
fi
echo "all $total configurations play the same"
