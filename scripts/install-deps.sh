#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, test and run the game; with "web", also
# those of the browser build and its tests (scripts/web-toolchain.sh, tests/browser).
# This is the only list of system packages. Does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libspdlog-dev libcli11-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev nlohmann-json3-dev libcurl4-openssl-dev libenet-dev
  libsdl2-dev libsdl2-ttf-dev libpng-dev fonts-dejavu-core fonts-noto-core fonts-noto-cjk
  xvfb xauth locales python3
  dpkg-dev desktop-file-utils appstream man-db
  emscripten redis-server libboost-dev libmsgpack-cxx-dev
)
# The online server's packages come from npm (scripts/install-server.sh); a machine without
# npm gets Debian's.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
if [ "${1:-}" = web ]; then
  packages+=(debootstrap chromium)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale tests need a locale whose decimal mark is a comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
  if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
  if [ -f /etc/locale.gen ]; then
    "${sudo_cmd[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo_cmd[@]}" locale-gen >/dev/null
  fi
fi
