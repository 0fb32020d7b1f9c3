#!/usr/bin/env bash
# Draws the browser build's app icons with the desktop game's renderer:
#   scripts/web/draw-icons.sh NATIVE_PAWDO OUT_DIR
# The web build runs it (app/web/CMakeLists.txt). It needs no display: it
# tries SDL's offscreen driver (EGL) first, then a virtual X server, and
# fails, saying why, when neither can draw.
set -uo pipefail
if (($# != 2)); then
  echo "usage: draw-icons.sh NATIVE_PAWDO OUT_DIR" >&2
  exit 2
fi
pawdo=$1 out=$2
if [[ ! -x $pawdo ]]; then
  echo "draw-icons: no native pawdo at $pawdo: build it with" \
    "'cmake --preset ci && cmake --build --preset ci --target pawdo' (or set PAWDO_NATIVE_PAWDO)" >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export SDL_AUDIODRIVER=dummy
# No session bus to launch (a fork that can hang a threaded process).
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/pawdo-no-session-bus

if SDL_VIDEODRIVER=offscreen "$pawdo" --icons "$out" 2>"$log"; then
  exit 0
fi
offscreen=$(cat "$log")
if command -v xvfb-run >/dev/null &&
   xvfb-run -a -s "-screen 0 1280x1280x24" "$pawdo" --icons "$out" 2>"$log"; then
  exit 0
fi
echo "draw-icons: the app icons could not be drawn, so the site would have none." >&2
echo "draw-icons: with SDL's offscreen driver: ${offscreen:-no message}" >&2
if command -v xvfb-run >/dev/null; then
  echo "draw-icons: under xvfb-run: $(cat "$log")" >&2
else
  echo "draw-icons: no xvfb-run to try (scripts/setup.sh installs xvfb)" >&2
fi
echo "draw-icons: the renderer needs EGL or an X server with Mesa (libegl-mesa0, libgl1-mesa-dri)" >&2
exit 1
