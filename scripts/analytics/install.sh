#!/usr/bin/env bash
# Installs DuckDB's node package (with its binary) for funnel.sql from the
# npm registry, as the lock file pins it; does nothing when it is installed.
set -euo pipefail
cd "$(dirname "$0")"
if [[ -f node_modules/.package-lock.json && node_modules/.package-lock.json -nt package-lock.json ]]; then
  exit 0
fi
npm ci --no-audit --no-fund --loglevel=error
