#!/usr/bin/env bash
# The funnel over many lines: pawdo-sim report against funnel.sql on DuckDB
# with one thread, on the same generated logs; prints each one's wall time
# and peak memory (the report's goal: within twice DuckDB's time, 150 MB).
#   bench/analytics/funnel_bench.sh PAWDO_SIM [LINES] [PLAYERS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sim=$1 lines=${2:-10000000} players=${3:-20000}
logs=$(mktemp -d "${TMPDIR:-/tmp}/pawdo-funnel-bench.XXXXXX")
trap 'rm -rf "$logs"' EXIT
node "$here/make-logs.mjs" "$logs" "$lines" "$players"
echo "$(cat "$logs"/*.jsonl | wc -l) lines, $(du -sh "$logs" | cut -f1) in $players logs"
measure() {
  local name=$1; shift
  /usr/bin/time -f "$name: %e s, %M KB peak" "$@" >/dev/null
}
cat "$logs"/*.jsonl >/dev/null  # both read from the page cache
measure "pawdo-sim report" "$sim" report "$logs"
measure "DuckDB, 1 thread" node "$here/../../scripts/analytics/run-funnel.mjs" --threads 1 "$logs"
