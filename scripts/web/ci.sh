#!/usr/bin/env bash
# CI's web step: the web build from nothing (the libraries are built once
# into build/web-deps/ and reused), every playtest under node against the
# native build, then the browser test in headless chromium. Expects the
# native ci build (the first CI step) for pawdo-sim and pawdo-frame-check,
# and builds what of it is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
JOBS=${PAWDO_JOBS:-$(nproc)}

timed() {
  local name=$1 started=$SECONDS
  shift
  "$@"
  echo "web-ci: $name took $((SECONDS - started)) s" >&2
}

timed "setup" scripts/setup.sh --web
timed "libraries" scripts/web/build-deps.sh
# The native pawdo draws the site's app icons, so it comes first.
if [[ ! -x build/ci/app/pawdo-sim || ! -x build/ci/tests/desktop/pawdo-frame-check || ! -x build/ci/app/pawdo/pawdo ]]; then
  timed "native tools" bash -c "cmake --preset ci >/dev/null && cmake --build --preset ci -j$JOBS --target pawdo pawdo-sim pawdo-frame-check"
fi
timed "web build" bash -c "cmake --preset web -DPAWDO_NATIVE_PAWDO=$PWD/build/ci/app/pawdo/pawdo >/dev/null && cmake --build --preset web -j$JOBS"
timed "playtests under node" scripts/web/node-playtests.sh build/ci/app/pawdo-sim build/web/app/pawdo-sim.js
timed "browser test" node tests/web/browser_test.mjs build/web/app/web/site build/ci/tests/desktop/pawdo-frame-check
