#!/usr/bin/env bash
# Plays every playtest script with the web build's pawdo-sim under node and
# with the native one, and checks that both print exactly the same lines
# (navigation paths, physics, random draws and saves alike) and end the same
# way; then replays recordings made by each build in the other.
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

failed=0
for script in tests/playtests/*.txt; do
  name=$(basename "$script" .txt)
  if ! diff -q "$WORK/$name.native" "$WORK/$name.web" >/dev/null; then
    echo "node-playtests: $name differs between the native and the web build:" >&2
    diff "$WORK/$name.native" "$WORK/$name.web" | head -n 20 >&2
    failed=1
  fi
done

# Recordings cross between the builds: a stage and a hunt (the prey's
# random turns) recorded natively replay under node to the same state
# hashes, and the other way round.
replay_across() {
  local script=$1 from=$2 to=$3 name
  name=$(basename "$script" .txt)
  local recording="$WORK/$name.$from.rec" record=("$NATIVE") replay=("$NATIVE")
  [[ $from == web ]] && record=(node --no-experimental-fetch scripts/web/pawdo-sim-node.mjs "$WEB" --)
  [[ $to == web ]] && replay=(node --no-experimental-fetch scripts/web/pawdo-sim-node.mjs "$WEB" --)
  "${record[@]}" run "$script" --data-dir "$WORK/rec-$name-$from" --record "$recording" >/dev/null 2>&1 || true
  if ! "${replay[@]}" replay "$recording" 2>&1 | grep -q '"type":"replay-end".*"same":true'; then
    echo "node-playtests: $name recorded by the $from build does not replay the same in the $to build" >&2
    failed=1
  fi
}
for script in tests/playtests/hunt_autopilot.txt tests/playtests/stage1_autopilot.txt; do
  replay_across "$script" native web
  replay_across "$script" web native
done
count=$(ls tests/playtests/*.txt | wc -l)
((failed == 0)) && echo "node-playtests: all $count playtests print the same lines under node as natively, and recordings replay across the builds" >&2
exit $failed
