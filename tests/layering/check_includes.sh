#!/usr/bin/env bash
# Checks the engine's layering from its #include lines:
#  - the modules (engine/<module>/, with render/gl and each services/<name>
#    a module of their own) include each other without a cycle;
#  - the engine includes nothing of game/ or app/;
#  - world.h, which every component sees, includes no render or UI header,
#    and the GL renderer does not include the world back.
# Prints each broken rule with the files and lines that break it.
#   tests/layering/check_includes.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
[[ -d engine ]] || { echo "check_includes: no engine/ folder in $(pwd)" >&2; exit 2; }

module_of() {
  local path=${1#engine/}
  case "$path" in
    render/gl/*) echo render/gl ;;
    services/*/*) local rest=${path#services/}; echo "services/${rest%%/*}" ;;
    */*) echo "${path%%/*}" ;;
    *) echo "${path%.*}" ;;  # a file at the engine's top is a module of its own
  esac
}

failed=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r file; do
  from=$(module_of "$file")
  while IFS=: read -r line include; do
    include=${include#*\"}
    include=${include%\"*}
    case "$include" in
      game/*|app/*)
        echo "$file:$line: the engine includes \"$include\"; the engine knows nothing of game/ or app/"
        failed=1 ;;
      engine/*)
        to=$(module_of "$include")
        [[ "$from" != "$to" ]] && echo "$from $to $file:$line $include" >> "$edges" ;;
    esac
  done < <(grep -n '^#include "' "$file" || true)
done < <(find engine -name '*.h' -o -name '*.cpp' | sort)

while read -r from to place include; do
  if [[ "$place" == engine/world/world.h:* && ( "$to" == render* || "$to" == ui ) ]]; then
    echo "$place: world.h includes \"$include\"; the world's header includes no render or UI header"
    failed=1
  fi
  if [[ "$from" == render/gl && "$to" == world ]]; then
    echo "$place: the GL renderer includes \"$include\"; it draws what the render module gathers (frame_source.h)"
    failed=1
  fi
done < "$edges"

# A depth-first walk of the module links; the first loop found is printed
# as its chain of modules, each link with one include that makes it.
loop=$(sort -k1,1 -k2,2 -u "$edges" | awk '
  !($1 in next_) { order[++modules] = $1 }
  { if (!(($1, $2) in why)) { why[$1, $2] = $3 ": \"" $4 "\""; next_[$1] = next_[$1] " " $2 } }
  function walk(m,    n, i, list, k) {
    state[m] = 1; path[++depth] = m
    n = split(next_[m], list, " ")
    for (i = 1; i <= n; i++) {
      if (state[list[i]] == 1) { for (k = 1; k <= depth; k++) if (path[k] == list[i]) break; print_loop(k, list[i]); return 1 }
      if (!state[list[i]] && walk(list[i])) return 1
    }
    state[m] = 2; depth--
    return 0
  }
  function print_loop(from, back,    k, to) {
    for (k = from; k <= depth; k++) {
      to = k < depth ? path[k + 1] : back
      print "  " path[k] " -> " to "  (" why[path[k], to] ")"
    }
  }
  END { for (i = 1; i <= modules; i++) if (!state[order[i]] && walk(order[i])) exit }')
if [[ -n "$loop" ]]; then
  echo "the engine's modules include each other in a loop:"
  echo "$loop"
  failed=1
fi

if (( failed )); then exit 1; fi
echo "check_includes: $(awk '{print $1}' "$edges" | sort -u | wc -l) modules, $(awk '{print $1, $2}' "$edges" | sort -u | wc -l) module links, no loop"
