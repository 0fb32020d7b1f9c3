#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it.
# Until the desktop window lands, this runs the game headless through
# pawdo-sim: it starts the app on the home scene and prints the save keys.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
exec build/default/app/pawdo-sim run scripts/start-and-dump.txt "$@"
