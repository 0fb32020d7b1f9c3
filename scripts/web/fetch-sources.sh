#!/usr/bin/env bash
# Fetches the Debian source packages the web build compiles with emscripten
# (SDL2, SDL2_ttf, freetype, Bullet, SQLite, Recast/Detour) into DIR (default
# build/web-deps/src) and unpacks each once. apt-get source needs deb-src
# entries: when the machine has none, one file is added that mirrors the
# machine's own Debian entries (same mirrors and suites), then apt-get update.
set -euo pipefail
cd "$(dirname "$0")/../.."
DEST=${1:-build/web-deps/src}
SOURCES=(libsdl2 libsdl2-ttf freetype bullet sqlite3 recastnavigation)
LIST=/etc/apt/sources.list.d/pawdo-deb-src.sources

SUDO=()
[[ $(id -u) -ne 0 ]] && SUDO=(sudo)

has_deb_src() {
  grep -rqs --include='*.list' --include='*.sources' -E '^(deb-src |Types:.*deb-src)' \
    /etc/apt/sources.list /etc/apt/sources.list.d/
}

# The deb entries of the machine's Debian release, as deb-src stanzas.
mirrored_entries() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -e $file ]] || continue
    awk -v RS= -v ORS='\n\n' -v codename="$codename" \
      '/(^|\n)Types:[^\n]*deb/ && $0 ~ ("Suites:[^\n]*" codename) { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file"
  done
  if [[ -f /etc/apt/sources.list ]]; then
    awk -v codename="$codename" '$1 == "deb" && $0 ~ codename {
        $1 = ""; sub(/^ /, "");
        n = split($0, f, " "); uri = ""; suite = ""; comps = "";
        i = 1; if (f[1] ~ /^\[/) { while (f[i] !~ /\]$/) i++; i++ }
        uri = f[i]; suite = f[i + 1]; for (j = i + 2; j <= n; j++) comps = comps " " f[j];
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:%s\n\n", uri, suite, comps }' /etc/apt/sources.list
  fi
}

if ! has_deb_src; then
  entries=$(mirrored_entries)
  if [[ -z $entries ]]; then
    echo "fetch-sources: no Debian entries in /etc/apt to mirror as deb-src" >&2
    exit 1
  fi
  echo "fetch-sources: adding deb-src entries in $LIST" >&2
  printf '%s\n' "$entries" | "${SUDO[@]}" tee "$LIST" >/dev/null
  "${SUDO[@]}" apt-get update -qq
fi

mkdir -p "$DEST"
cd "$DEST"
for package in "${SOURCES[@]}"; do
  if ! compgen -G "${package}_*.dsc" >/dev/null; then
    apt-get source -qq --download-only "$package"
  fi
done
# Each upstream tarball unpacks into its own folder (SDL2-2.26.5, ...).
for tarball in *.orig.tar.*; do
  [[ $tarball == *-ft2demos.* || $tarball == *-ft2docs.* || $tarball == *-www.* || $tarball == *.asc ]] && continue
  stamp=".unpacked-${tarball%%.orig.*}"
  [[ -e $stamp ]] && continue
  tar xf "$tarball"
  touch "$stamp"
done
