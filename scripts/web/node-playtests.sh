#!/usr/bin/env bash
# Plays every playtest script with the web build's pawdo-sim under node and
# with the native one, and checks that both print exactly the same lines
# (navigation paths, physics and saves alike) and end the same way.
#   scripts/web/node-playtests.sh [NATIVE_SIM] [WEB_SIM_JS]
# Prints the time each build took for all of them.
set -euo pipefail
cd "$(dirname "$0")/../.."
NATIVE=${1:-build/ci/app/pawdo-sim}
WEB=${2:-build/web/app/pawdo-sim.js}
JOBS=${PAWDO_JOBS:-6}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/pawdo-node-playtests-XXXXXX")
trap 'rm -rf "$WORK"' EXIT
[[ -x $NATIVE ]] || { echo "node-playtests: no native pawdo-sim at $NATIVE" >&2; exit 2; }
[[ -f $WEB ]] || { echo "node-playtests: no web pawdo-sim at $WEB" >&2; exit 2; }

# One script with one build: its output and exit status in WORK/NAME.BUILD.
play() {
  local build=$1 script=$2 name
  name=$(basename "$script" .txt)
  local data="$WORK/data-$name-$build" content=()
  [[ $(head -n 1 "$script") == "# content: fixtures" ]] && content=(--content tests/fixtures/content)
  local command=("$NATIVE")
  [[ $build == web ]] && command=(node --no-experimental-fetch scripts/web/pawdo-sim-node.mjs "$WEB" --)
  local status=0
  "${command[@]}" run "$script" --data-dir "$data" "${content[@]}" >"$WORK/$name.$build" 2>&1 || status=$?
  echo "exit $status" >>"$WORK/$name.$build"
}
export -f play
export NATIVE WEB WORK

for build in native web; do
  started=$(date +%s%N)
  printf '%s\n' tests/playtests/*.txt | xargs -P "$JOBS" -I{} bash -c "play $build {}"
  echo "node-playtests: $build build played them in $((($(date +%s%N) - started) / 1000000)) ms" >&2
done

# Scripts whose random draws differ: the device's random source is the
# same mt19937 in both, but std::uniform_*_distribution, which turns its
# numbers into ranges, is the C++ library's own (libstdc++ natively, libc++
# under emscripten), so the hunt's prey turn differently. These must still
# pass in both, with the same final line.
SAME_END_ONLY=(hunt_autopilot)

failed=0
for script in tests/playtests/*.txt; do
  name=$(basename "$script" .txt)
  if [[ " ${SAME_END_ONLY[*]} " == *" $name "* ]]; then
    if ! diff -q <(tail -n 2 "$WORK/$name.native") <(tail -n 2 "$WORK/$name.web") >/dev/null; then
      echo "node-playtests: $name ends differently in the native and the web build:" >&2
      diff <(tail -n 2 "$WORK/$name.native") <(tail -n 2 "$WORK/$name.web") >&2 || true
      failed=1
    fi
    continue
  fi
  if ! diff -q "$WORK/$name.native" "$WORK/$name.web" >/dev/null; then
    echo "node-playtests: $name differs between the native and the web build:" >&2
    diff "$WORK/$name.native" "$WORK/$name.web" | head -n 20 >&2
    failed=1
  fi
done
count=$(ls tests/playtests/*.txt | wc -l)
((failed == 0)) && echo "node-playtests: all $count playtests pass under node; all but ${SAME_END_ONLY[*]} print the same lines as natively" >&2
exit $failed
