#!/usr/bin/env bash
# Runs one scenario of page-test.mjs against the built page (build/web/page), with the npm
# packages from setup.sh, saving its screenshots in SHOTS.
#   bash tests/browser/run.sh SCENARIO SHOTS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$here/../../build/web/page
if [ ! -f "$page/ludo.wasm" ]; then
  echo "no browser page in $page: build it with bash scripts/web.sh --build" >&2
  exit 1
fi
LUDO_PLAYWRIGHT=$(bash "$here/setup.sh") LUDO_WEB_PAGE=$page LUDO_WEB_SHOTS=$2 \
  exec node "$here/page-test.mjs" "$1"
