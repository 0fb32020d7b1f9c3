#!/usr/bin/env bash
# Installs what the game needs, builds everything with warnings as errors,
# and runs every test (GoogleTest suites and playtest scripts).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci -j"$(nproc)"
ctest --preset ci -j"$(nproc)" "$@"
