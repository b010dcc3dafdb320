#!/usr/bin/env bash
# Installs what is needed, checks the formatting, builds and runs every test: the normal build
# (with the browser page's tests, label "web", which build the page first), then the address
# and undefined-behaviour sanitizer build, then the bounded fuzz runs.
#
# The browser page needs only the packages, so its build (the toolchain, then the page) starts
# at once in the background, niced, in a session of its own (stopped if the command fails): it
# fills the time the other steps leave a core idle. The page's build test waits for it
# (scripts/web.sh takes a lock) and then finds it done.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-deps.sh web

web_log=build/web-page.log
web_pid=
# Without root or a sudo that asks no password the page is built by its test, as before.
if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
  mkdir -p build
  setsid nice -n 10 bash scripts/web.sh --build >"$web_log" 2>&1 &
  web_pid=$!
  trap '[ -z "$web_pid" ] || kill -- -"$web_pid" 2>/dev/null || true' EXIT
  echo "building the browser page in the background (log: $web_log)" >&2
fi

bash scripts/install-server.sh
bash scripts/format.sh --check

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

if [ -n "$web_pid" ]; then
  status=0
  wait "$web_pid" || status=$?
  web_pid=
  if [ "$status" -ne 0 ]; then
    echo "the background build of the browser page failed (exit $status); the end of $web_log:" >&2
    tail -n 40 "$web_log" >&2
    exit 1
  fi
  grep '^web-toolchain:' "$web_log" >&2 || true
fi

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash scripts/fuzz.sh
