#!/usr/bin/env bash
# The game in a browser: installs what the web build needs (emscripten,
# the Debian sources of its libraries, the npm packages), builds it and
# serves it on http://localhost:8080 (and this machine's address, for a
# phone on the same network).
#   ./web.sh                 install, build and serve
#   ./web.sh --build-only    install and build (build/web/app/web/site/)
#   PAWDO_WEB_PORT=N ./web.sh   serve on another port
set -euo pipefail
cd "$(dirname "$0")"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

scripts/setup.sh --web
scripts/web/build-deps.sh
# The desktop game draws the site's app icons (pawdo --icons).
cmake --preset ci >/dev/null
cmake --build --preset ci -j"${PAWDO_JOBS:-$(nproc)}" --target pawdo
cmake --preset web -DPAWDO_NATIVE_PAWDO="$PWD/build/ci/app/pawdo/pawdo" >/dev/null
cmake --build --preset web -j"${PAWDO_JOBS:-$(nproc)}"
SITE=build/web/app/web/site
[[ ${1:-} == --build-only ]] && exit 0

PORT=${PAWDO_WEB_PORT:-8080}
echo "web: serving $SITE on http://localhost:$PORT/" >&2
for address in $(hostname -I 2>/dev/null); do
  [[ $address == *:* ]] || echo "web: from a phone on the same network: http://$address:$PORT/" >&2
done
# Served as a static host would: the precompressed copies by Accept-Encoding.
exec node scripts/web/static_server.mjs "$SITE" --port "$PORT" --host 0.0.0.0
