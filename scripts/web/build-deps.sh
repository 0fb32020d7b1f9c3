#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, freetype, SDL2_ttf,
# Bullet, SQLite, Recast/Detour) with emscripten from their Debian sources, as static
# libraries installed into build/web-deps/prefix. Each library is built once:
# a stamp in the prefix marks it done, so later runs only check the stamps.
# Options are the fewest the game needs (SDL2: video, events, audio,
# joystick and timers on WebGL 2, no threads), which keeps SDL2's configure
# step, the slow one, short.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD/build/web-deps
SRC=$ROOT/src
PREFIX=$ROOT/prefix
WORK=$ROOT/build
JOBS=${PAWDO_JOBS:-6}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

scripts/web/fetch-sources.sh "$SRC"
mkdir -p "$PREFIX/lib" "$PREFIX/include" "$WORK"

source_dir() { compgen -G "$SRC/$1-[0-9]*" | head -n 1; }

timed() {
  local name=$1 started=$SECONDS
  shift
  if [[ -e $PREFIX/.built-$name ]]; then return 0; fi
  echo "build-deps: $name" >&2
  "$@" >"$WORK/$name.log" 2>&1 || { echo "build-deps: $name failed; see $WORK/$name.log" >&2; tail -n 30 "$WORK/$name.log" >&2; return 1; }
  touch "$PREFIX/.built-$name"
  echo "build-deps: $name built in $((SECONDS - started)) s" >&2
}

cmake_build() {
  local name=$1 dir=$2
  shift 2
  rm -rf "$WORK/$name"
  emcmake cmake -S "$dir" -B "$WORK/$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DBUILD_SHARED_LIBS=OFF "$@"
}

build_sdl2() {
  cmake_build sdl2 "$(source_dir SDL2)" -C "$PWD/scripts/web/sdl2-checks.cmake" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_HIDAPI=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_RENDER=OFF \
    -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_OFFSCREEN=OFF -DSDL_DUMMYVIDEO=OFF \
    -DSDL_OPENGL=OFF -DSDL_OPENGLES=ON -DSDL_CCACHE=OFF -DSDL_ASSEMBLY=OFF
  cmake --build "$WORK/sdl2" -j"$JOBS"
  cmake --install "$WORK/sdl2"
}

build_freetype() {
  cmake_build freetype "$(source_dir freetype)" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build "$WORK/freetype" -j"$JOBS"
  cmake --install "$WORK/freetype"
}

build_sdl2_ttf() {
  cmake_build sdl2_ttf "$(source_dir SDL2_ttf)" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
  cmake --build "$WORK/sdl2_ttf" -j"$JOBS"
  cmake --install "$WORK/sdl2_ttf"
}

# Only the three libraries the engine links; their headers keep Bullet's layout.
build_bullet() {
  local dir
  dir=$(source_dir bullet3)
  cmake_build bullet "$dir" \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF
  cmake --build "$WORK/bullet" -j"$JOBS" --target BulletDynamics BulletCollision LinearMath
  mkdir -p "$PREFIX/include/bullet"
  find "$WORK/bullet" \( -name "libBullet*.a" -o -name libLinearMath.a \) -exec cp {} "$PREFIX/lib/" \;
  (cd "$dir/src" && find . -name "*.h" -exec cp --parents {} "$PREFIX/include/bullet/" \;)
}

# The amalgamation (sqlite3.c) is generated on the host (tclsh), then compiled
# with emcc. No threads and no extensions loaded at run time.
build_sqlite() {
  local dir
  dir=$(source_dir sqlite3)
  rm -rf "$WORK/sqlite"
  mkdir -p "$WORK/sqlite"
  (cd "$WORK/sqlite" && "$dir/configure" --quiet && make -s sqlite3.c)
  emcc -O2 -c "$WORK/sqlite/sqlite3.c" -o "$WORK/sqlite/sqlite3.o" \
    -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$PREFIX/lib/libsqlite3.a" "$WORK/sqlite/sqlite3.o"
  cp "$WORK/sqlite/sqlite3.h" "$WORK/sqlite/sqlite3ext.h" "$PREFIX/include/"
}

# Recast and Detour only (the engine builds and queries its meshes with them);
# the headers go into include/recastnavigation as Debian installs them. The
# upstream folder is named after its git commit, not a version.
build_recast() {
  local dir
  dir=$(compgen -G "$SRC/recastnavigation-*" | head -n 1)
  cmake_build recast "$dir" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF -DRECASTNAVIGATION_EXAMPLES=OFF
  cmake --build "$WORK/recast" -j"$JOBS" --target Recast Detour
  mkdir -p "$PREFIX/include/recastnavigation"
  cp "$WORK/recast/Recast/libRecast.a" "$WORK/recast/Detour/libDetour.a" "$PREFIX/lib/"
  cp "$dir"/Recast/Include/*.h "$dir"/Detour/Include/*.h "$PREFIX/include/recastnavigation/"
}

# nlohmann-json and GLM are header-only: their Debian headers are used as
# they are, from a folder that holds nothing else of /usr/include.
link_headers() {
  ln -sfn /usr/include/nlohmann "$PREFIX/include/nlohmann"
  ln -sfn /usr/include/glm "$PREFIX/include/glm"
}

# The npm packages (playwright-core for the browser test), as
# package-lock.json pins them; installed again when it changes.
install_npm() {
  mkdir -p "$ROOT/npm"
  if cmp -s scripts/web/package-lock.json "$ROOT/npm/package-lock.json" && [[ -d $ROOT/npm/node_modules ]]; then
    return 0
  fi
  echo "build-deps: npm packages" >&2
  cp scripts/web/package.json scripts/web/package-lock.json "$ROOT/npm/"
  (cd "$ROOT/npm" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}

install_npm
timed headers link_headers
timed sdl2 build_sdl2
timed freetype build_freetype
timed sdl2_ttf build_sdl2_ttf
timed bullet build_bullet
timed sqlite build_sqlite
timed recast build_recast
