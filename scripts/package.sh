#!/usr/bin/env bash
# Installs what is needed, builds the game in release mode and makes its Debian package in
# build/package (CMake's package workflow: configure, build, CPack). Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --workflow --preset package >&2
ls -t "$PWD"/build/package/ludo_*.deb | head -n 1
