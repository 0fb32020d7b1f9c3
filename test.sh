#!/usr/bin/env bash
# Installs what the game needs, builds everything with warnings as errors,
# and runs every test (GoogleTest suites, playtest scripts, the content
# check and the desktop window tests). The default preset, ci, is the one
# ./play.sh builds (build/ci), so after ./play.sh only the tests run.
#   ./test.sh [--preset NAME] [CTEST ARGS...]
# NAME is a CMake preset: ci (the default, g++), clang, or asan (clang with
# AddressSanitizer and UndefinedBehaviorSanitizer). Other arguments go to
# ctest, for example -R playtest. PAWDO_JOBS sets the parallel jobs
# (default: every processor).
set -euo pipefail
cd "$(dirname "$0")"
preset=ci
if [[ "${1:-}" == "--preset" ]]; then
  [[ $# -ge 2 ]] || { echo "test.sh: --preset needs a preset name" >&2; exit 2; }
  preset=$2
  shift 2
fi
jobs=${PAWDO_JOBS:-$(nproc)}
scripts/setup.sh
if [[ ! -f build/$preset/CMakeCache.txt ]]; then
  echo "test.sh: configuring the build in build/$preset (the first time only)" >&2
fi
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$jobs"
ctest --preset "$preset" -j"$jobs" "$@"
