#!/usr/bin/env bash
# Precompressed copies of the site's files, as a static host serves them:
# NAME.br (brotli, best) and NAME.gz (zopfli, gzip's format at its
# smallest) beside each file that compresses. A copy newer than its file is
# kept, so a rebuild compresses only what changed; a copy whose file is gone,
# or that would not be smaller, is removed.
#   scripts/web/compress-site.sh SITE_DIR
set -euo pipefail
site=${1:?usage: compress-site.sh SITE_DIR}
[[ $site == --one || -d $site ]] || { echo "compress-site: $site is not a folder" >&2; exit 1; }
for tool in brotli zopfli; do
  command -v "$tool" >/dev/null || { echo "compress-site: no $tool (scripts/setup.sh --web installs it)" >&2; exit 1; }
done

# Files that are compressed already (images, woff2) gain nothing.
compressible() {
  case $1 in
    *.html|*.js|*.mjs|*.css|*.json|*.webmanifest|*.wasm|*.data|*.ttf|*.otf|*.ttc|*.svg|*.txt) return 0 ;;
    *) return 1 ;;
  esac
}

# Writes $2 from $1 with the command after them, keeps it only if smaller.
make_copy() {
  local file=$1 copy=$2
  shift 2
  [[ -e $copy && $copy -nt $file ]] && return 0
  "$@" "$file" > "$copy.tmp"
  if (( $(stat -c %s "$copy.tmp") < $(stat -c %s "$file") )); then
    mv -f "$copy.tmp" "$copy"
  else
    rm -f "$copy.tmp" "$copy"
  fi
}

# One file: both copies (this script runs itself this way, four at a time,
# since the wasm takes seconds with either tool).
if [[ $site == --one ]]; then
  file=$2
  make_copy "$file" "$file.br" brotli -q 11 -c
  make_copy "$file" "$file.gz" zopfli -c
  exit 0
fi

# Copies whose file is gone go first.
find "$site" -type f \( -name '*.br' -o -name '*.gz' \) -print0 |
  while IFS= read -r -d '' copy; do if [[ ! -e ${copy%.*} ]]; then rm -f "$copy"; fi; done
find "$site" -type f ! -name '*.br' ! -name '*.gz' -print0 |
  while IFS= read -r -d '' file; do if compressible "$file"; then printf '%s\0' "$file"; fi; done |
  xargs -0 -r -n 1 -P 4 "$0" --one
