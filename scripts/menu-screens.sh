#!/usr/bin/env bash
# Draws every menu panel and the economy's screens at 450 x 800 and 1280 x 720 into a folder,
# for comparing the look before and after a change (scripts/compare-screens.py BEFORE AFTER).
# Usage: scripts/menu-screens.sh OUT_DIR [LUDO_BINARY]
set -euo pipefail
out=${1:?usage: menu-screens.sh OUT_DIR [LUDO_BINARY]}
ludo=${2:-build/ci/src/app/ludo}
panels=(start variant quick computer blitz names avatar settings shop quit feedback review update
  stats howto online)
scenes=(shop shop-dice shop-tokens rewards challenges prizes)
mkdir -p "$out"
# An empty data folder, so the pictures do not depend on the player's save.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for size in 450x800 1280x720; do
  for panel in "${panels[@]}"; do
    rm -f "$out/$panel-$size.png"
    "$ludo" --data-dir "$data" screenshot --scene menu --panel "$panel" \
      --size "$size" --out "$out/$panel-$size.png" 2>/dev/null
  done
  for scene in "${scenes[@]}"; do
    rm -f "$out/screen-$scene-$size.png"
    "$ludo" --data-dir "$data" screenshot --scene "$scene" \
      --size "$size" --out "$out/screen-$scene-$size.png" 2>/dev/null
  done
done
echo "$out: ${#panels[@]} panels and ${#scenes[@]} screens at 450x800 and 1280x720" >&2
