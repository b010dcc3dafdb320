#!/usr/bin/env bash
# Installs the online server's npm packages, Node.js 22 among them, exactly as the committed
# lock file pins them. Does nothing when they are already in place.
set -euo pipefail
cd "$(dirname "$0")/../server"
if [ -x node_modules/.bin/node ] && [ node_modules/.package-lock.json -nt package-lock.json ]; then
  exit 0
fi
npm ci --no-audit --no-fund --loglevel=error >&2
