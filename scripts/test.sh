#!/usr/bin/env bash
# Installs what is needed, checks the formatting, builds and runs every test: the normal build
# (with the browser page's tests, label "web", which build the page first), then the address
# and undefined-behaviour sanitizer build, then the bounded fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-deps.sh web
bash scripts/install-server.sh
bash scripts/format.sh --check

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

bash scripts/fuzz.sh
