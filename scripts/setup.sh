#!/usr/bin/env bash
# Installs the Debian packages the project builds with, when any is missing.
# Uses sudo when not run as root. Safe to run again: it does nothing when
# everything is there (libx11-dev: the game's X error handling;
# libbackward-cpp-dev, libdw-dev: crash reports' source lines; dpkg-dev,
# desktop-file-utils and appstream: the .deb and its checks). `setup.sh --web` adds what the web build and its
# browser test need (web.sh and CI's web step pass it).
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  nlohmann-json3-dev libsqlite3-dev libglm-dev
  libbullet-dev librecast-dev
  libsdl2-dev libsdl2-ttf-dev fonts-noto-cjk fonts-dejavu-core
  libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 xvfb xauth
  libpng-dev clang libclang-rt-14-dev
  fonttools
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libbackward-cpp-dev libdw-dev dpkg-dev desktop-file-utils appstream procps
  libcurl4-openssl-dev
)
# node and npm run the funnel's SQL on DuckDB (scripts/analytics) in the tests.
command -v node >/dev/null || PACKAGES+=(nodejs)
# The web build: emscripten (with node), tclsh (SQLite's amalgamation is
# generated on the host), chromium for the browser test, python3, npm for
# the packages in scripts/web/package.json, brotli and zopfli for the
# site's precompressed files.
WEB_PACKAGES=(emscripten tcl chromium python3 xz-utils brotli zopfli)

if [[ ${1:-} == --web ]]; then
  PACKAGES+=("${WEB_PACKAGES[@]}")
fi
# A node from elsewhere (nodesource) brings its own npm; Debian's would clash with it.
command -v npm >/dev/null || PACKAGES+=(npm)

missing=()
for package in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} > 0)); then
  SUDO=()
  if [[ $(id -u) -ne 0 ]]; then
    SUDO=(sudo)
  fi
  echo "Installing: ${missing[*]}" >&2
  "${SUDO[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# DuckDB's node package for the funnel's SQL (from the npm registry, by its lock file).
"$(dirname "$0")/analytics/install.sh"
