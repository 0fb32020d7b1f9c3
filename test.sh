#!/usr/bin/env bash
# Installs what the game needs, builds everything with warnings as errors,
# and runs every test (GoogleTest suites, playtest scripts, the content
# check and the desktop window tests). The default preset, ci, is the one
# ./play.sh builds (build/ci), so after ./play.sh only the tests run.
#   ./test.sh [--preset NAME] [--verbose] [CTEST ARGS...]
# NAME is a CMake preset: ci (the default, g++), clang, or asan (clang with
# AddressSanitizer and UndefinedBehaviorSanitizer). Other arguments go to
# ctest, for example -R playtest. PAWDO_JOBS sets the parallel jobs
# (default: every processor).
# Quiet by default: the configure and build output goes to
# build/NAME/test-build.log (printed in full when either fails), and of
# ctest's report only each failing test (its line and its output) and the
# closing summary are printed. --verbose (or PAWDO_TEST_VERBOSE=1) prints
# all of it as it runs.
set -euo pipefail
cd "$(dirname "$0")"
preset=ci
verbose=${PAWDO_TEST_VERBOSE:-0}
while [[ $# -gt 0 ]]; do
  case "$1" in
    --preset)
      [[ $# -ge 2 ]] || { echo "test.sh: --preset needs a preset name" >&2; exit 2; }
      preset=$2
      shift 2 ;;
    --verbose) verbose=1; shift ;;
    *) break ;;
  esac
done
jobs=${PAWDO_JOBS:-$(nproc)}
scripts/setup.sh
if [[ ! -f build/$preset/CMakeCache.txt ]]; then
  echo "test.sh: configuring the build in build/$preset (the first time only)" >&2
fi

if [[ $verbose == 1 ]]; then
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j"$jobs"
  exec ctest --preset "$preset" -j"$jobs" "$@"
fi

mkdir -p "build/$preset"
log=build/$preset/test-build.log
echo "test.sh: building with preset $preset (output in $log)" >&2
if ! { cmake --preset "$preset" && cmake --build --preset "$preset" -j"$jobs"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "test.sh: the build failed (output above, also in $log)" >&2
  exit 1
fi
# ctest's per-test lines are dropped when the test passed; a failing test's
# line loses its padding dots and keeps the output ctest prints under it.
ctest --preset "$preset" -j"$jobs" "$@" | scripts/quiet-ctest.awk
