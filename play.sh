#!/usr/bin/env bash
# Installs what the game needs, builds it with the same preset as
# ./test.sh (ci: warnings are errors, in build/ci), so either command
# reuses what the other built, and opens the game in a window.
# Without a display (a server, a container), or when the window cannot
# open, it says so and runs the game headless through pawdo-sim instead:
# it starts the app on the home scene and prints the save keys.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
preset=ci
if [[ ! -f build/$preset/CMakeCache.txt ]]; then
  echo "play.sh: configuring the build in build/$preset (the first time only)" >&2
fi
cmake --preset "$preset"
cmake --build --preset "$preset" -j"${PAWDO_JOBS:-$(nproc)}"
args=("$@")  # pawdo and pawdo-sim take the same --data-dir and --content

headless() {
  echo "play.sh: $1; running the game headless through pawdo-sim instead" >&2
  exec build/$preset/app/pawdo-sim run scripts/start-and-dump.txt "${args[@]}"
}

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  headless "no display (DISPLAY and WAYLAND_DISPLAY are unset)"
fi
status=0
build/$preset/app/pawdo/pawdo "${args[@]}" || status=$?
if [[ $status -eq 4 ]]; then  # pawdo could not start (it said why: no window, no GL ES 3, ...)
  headless "the game could not start in a window"
fi
exit "$status"
