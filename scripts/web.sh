#!/usr/bin/env bash
# Builds the game's browser page (build/web/page) and serves it on loopback, opening it in the
# desktop's browser when there is one.
#
#   bash scripts/web.sh           # build, then serve at http://127.0.0.1:8080/ (LUDO_WEB_PORT)
#   bash scripts/web.sh --build   # build only
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh web
bash scripts/web-toolchain.sh
bash scripts/web-toolchain.sh run "cmake --preset web >/dev/null && cmake --build --preset web -j $(nproc)"
[ "${1:-}" = --build ] && exit 0
exec node scripts/web-server.mjs build/web/page "${LUDO_WEB_PORT:-8080}" --open
