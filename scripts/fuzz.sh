#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each one, seeded from the real
# content files, the playtest scripts and the regression inputs.
#
#   scripts/fuzz.sh [--runs N | --seconds S] [--jobs J] [TARGET ...]
#
# TARGET is content, input_asset, sound, animator or script (default: all).
# --runs N runs N inputs per target after the seeds (default 2000); --seconds S
# runs each target for S seconds instead. What a target finds stays in
# build/fuzz/corpus/TARGET; a crash is written to build/fuzz/crashes/TARGET/
# and ends the script with a failure: copy it to tests/fuzz/regressions/TARGET/.
# With --jobs, the workers' logs are in build/fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

runs=2000
seconds=""
jobs=1
targets=()
while (($#)); do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
((${#targets[@]})) || targets=(content input_asset sound animator script)

scripts/setup.sh
cmake --preset fuzz -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" >/dev/null
cmake --build --preset fuzz -j8

build=build/fuzz
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{content,input_asset,sound,animator,script}
cp content/scenes/*.json content/templates/*.json content/stages/*.json "$seeds/content/"
cp content/sounds/*.json "$seeds/sound/"
cp content/animators/*.json "$seeds/animator/"
cp tests/playtests/*.txt scripts/*.txt "$seeds/script/"
# The input asset is text in the game's code: the seed is that text.
sed -n '/R"json(/,/)json"/p' game/input/player_controll_asset.h | sed '1s/.*R"json(//; $s/)json".*//' \
  > "$seeds/input_asset/PlayerControll.json"

limit=(-runs="$runs")
[[ -n "$seconds" ]] && limit=(-max_total_time="$seconds")
# More than one job forks workers that log to fuzz-N.log in the working folder.
((jobs > 1)) && limit+=(-jobs="$jobs" -workers="$jobs")
logs="$build/logs"
mkdir -p "$logs"
failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes" "tests/fuzz/regressions/$target"
  echo "== fuzz_$target (${limit[*]})" >&2
  (cd "$logs" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$root/$build/tests/fuzz/fuzz_$target" "${limit[@]}" -timeout=30 -rss_limit_mb=4096 \
      -dict="$root/tests/fuzz/dictionaries/$target.dict" -artifact_prefix="$root/$crashes/" -print_final_stats=1 \
      "$root/$corpus" "$root/$seeds/$target" "$root/tests/fuzz/regressions/$target") \
    || failed+=("$target")
done
if ((${#failed[@]})); then
  echo "fuzz: crashes in ${failed[*]}; the inputs are in $build/crashes/" >&2
  exit 1
fi
