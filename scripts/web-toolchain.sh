#!/usr/bin/env bash
# Prepares the browser toolchain and the browser builds of the game's libraries, cached outside
# the checkout: a Debian 13 folder (made with debootstrap) holding its emscripten, and SDL2,
# SDL2_ttf, freetype and OpenSSL's libcrypto built from Debian's source packages with emcmake
# (emscripten's own ports download from the internet). Each step leaves a stamp; a second run
# only checks them.
#
#   bash scripts/web-toolchain.sh            # prepare (idempotent)
#   bash scripts/web-toolchain.sh run CMD... # run CMD inside the toolchain, with the checkout
#
# The cache is $LUDO_WEB_CACHE, else ~/.cache/ludo-web. Needs root (or sudo) for debootstrap,
# chroot and the mounts; the mounts live in a private mount namespace and vanish with it.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
cache=${LUDO_WEB_CACHE:-$HOME/.cache/ludo-web}
root=$cache/trixie
mirror=${LUDO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
prefix=/opt/ludo-web # inside the toolchain folder: the libraries' browser builds

log() { echo "web-toolchain: $*" >&2; }

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=LUDO_WEB_CACHE,LUDO_DEBIAN_MIRROR,HOME bash "$0" "$@"
fi

# Runs a shell command inside the toolchain folder, with /proc and the checkout mounted (at the
# same path, so build folders name the same files inside and out).
in_root() {
  unshare --mount --propagation private bash -c '
    set -e
    root=$1 checkout=$2; shift 2
    mount -t proc proc "$root/proc"
    mkdir -p "$root$checkout"
    mount --bind "$checkout" "$root$checkout"
    exec chroot "$root" env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
      bash -c "cd \"$checkout\" && $*"
  ' _ "$root" "$checkout" "$*"
}

stamp() { [ -f "$root/.ludo-$1" ]; }
done_step() { touch "$root/.ludo-$1"; }
timed() {
  local name=$1; shift
  if stamp "$name"; then return; fi
  local t0=$SECONDS
  log "$name ..."
  "$@"
  done_step "$name"
  log "$name done in $((SECONDS - t0)) s"
}

make_root() {
  command -v debootstrap >/dev/null || bash "$checkout/scripts/install-deps.sh" web
  rm -rf "$root"
  mkdir -p "$cache"
  debootstrap --variant=minbase trixie "$root" "$mirror" >&2
}

install_tools() {
  cat >"$root/etc/apt/sources.list" <<SRC
deb $mirror trixie main
deb-src $mirror bookworm main
SRC
  in_root 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    emscripten cmake ninja-build make perl dpkg-dev xz-utils ca-certificates \
    libglm-dev nlohmann-json3-dev libcli11-dev libspdlog-dev libfmt-dev fonts-dejavu-core >/dev/null'
}

# Debian 12's releases of the libraries (the versions the desktop build uses).
fetch_sources() {
  in_root "mkdir -p /src && cd /src && apt-get source -qq --download-only libsdl2/bookworm libsdl2-ttf/bookworm freetype/bookworm openssl/bookworm >/dev/null \
    && for d in *.dsc; do dpkg-source -x --no-check \"\$d\" >/dev/null; done && ls -d */"
}

build_sdl2() {
  in_root "cd /src/libsdl2-[0-9]*/ && rm -rf b && emcmake cmake -S . -B b -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=$prefix -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >/dev/null \
    && cmake --build b -j \$(nproc) >/dev/null && cmake --install b >/dev/null"
}

# freetype's setjmp goes through WebAssembly exceptions, as the game's code does.
build_freetype() {
  in_root "cd /src/freetype-[0-9]*/ && rm -rf b && emcmake cmake -S . -B b -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=$prefix -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-sSUPPORT_LONGJMP=wasm -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >/dev/null \
    && cmake --build b -j \$(nproc) >/dev/null && cmake --install b >/dev/null"
}

build_sdl2_ttf() {
  in_root "cd /src/libsdl2-ttf-[0-9]*/ && rm -rf b && emcmake cmake -S . -B b -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=$prefix -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DCMAKE_PREFIX_PATH=$prefix -DCMAKE_FIND_ROOT_PATH=$prefix >/dev/null \
    && cmake --build b -j \$(nproc) >/dev/null && cmake --install b >/dev/null"
}

build_libcrypto() {
  in_root "cd /src/openssl-[0-9]*/ && (make clean >/dev/null 2>&1 || true) \
    && CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-dso \
       no-engine no-sock no-tests no-afalgeng no-ui-console --prefix=$prefix --openssldir=$prefix/ssl >/dev/null \
    && make -j \$(nproc) build_generated >/dev/null && make -j \$(nproc) libcrypto.a >/dev/null \
    && mkdir -p $prefix/lib $prefix/include && cp libcrypto.a $prefix/lib/ && cp -r include/openssl $prefix/include/"
}

# The header-only libraries, from Debian 13's packages, next to the built ones.
copy_headers() {
  in_root "mkdir -p $prefix/include && cp -r /usr/include/spdlog /usr/include/fmt /usr/include/glm \
    /usr/include/nlohmann /usr/include/CLI $prefix/include/"
}

if [ "${1:-}" = run ]; then
  shift
  in_root "$@"
  exit
fi

t_all=$SECONDS
timed root make_root
timed tools install_tools
timed sources fetch_sources
timed sdl2 build_sdl2
timed freetype build_freetype
timed sdl2-ttf build_sdl2_ttf
timed libcrypto build_libcrypto
timed headers copy_headers
log "ready in $((SECONDS - t_all)) s ($root)"
