#!/usr/bin/env bash
# Installs the browser tests' npm packages (package-lock.json) into the web cache, outside the
# checkout; a second run with the same lock file does nothing. Prints the node_modules folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${LUDO_WEB_CACHE:-$HOME/.cache/ludo-web}/browser-tests
stamp=$(sha256sum "$here/package-lock.json" | cut -c1-16)
if [ ! -f "$cache/.installed-$stamp" ]; then
  rm -rf "$cache" && mkdir -p "$cache"
  cp "$here/package.json" "$here/package-lock.json" "$cache/"
  (cd "$cache" && npm ci --no-audit --no-fund --loglevel=error >&2)
  touch "$cache/.installed-$stamp"
fi
echo "$cache/node_modules"
