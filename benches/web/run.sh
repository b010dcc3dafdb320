#!/usr/bin/env bash
# Runs the browser page's benchmarks (page-bench.mjs) on the built page (bash scripts/web.sh
# --build). Prints JSON on standard output.
#   bash benches/web/run.sh [LOADS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
LUDO_PLAYWRIGHT=$(bash "$here/../../tests/browser/setup.sh") LUDO_WEB_PAGE=$here/../../build/web/page \
  exec node "$here/page-bench.mjs" "$@"
