#!/usr/bin/env bash
# Builds the libFuzzer targets of the save reader, the records reader, the conversation template
# loader and the runner's script parser, and runs each for SECONDS (default 600):
#
#   tools/fuzz.sh             ten minutes each
#   tools/fuzz.sh 3           a few seconds each, as ./test.sh does
#   tools/fuzz.sh 60 save_reader records_reader
#
# Each starts from a seed corpus that the game itself makes (its saves and records after a few
# scenario scripts, its own and the fixtures' templates, the scenario scripts) and from every
# input kept in tests/fuzz/regressions/<target>/. A crash is written to build/fuzz/crashes/ and
# fails the run; keep it as a regression by copying it into tests/fuzz/regressions/<target>/,
# where the ordinary test run tries it too.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_reader records_reader template_loader script_parser)
jobs="${SEISHUN_JOBS:-$(nproc)}"

mkdir -p build/fuzz
if ! { cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ && cmake --build build/fuzz -j"$jobs"; } \
     >build/fuzz/build.log 2>&1; then
  echo "fuzz: the fuzz targets do not build; see build/fuzz/build.log" >&2
  tail -30 build/fuzz/build.log >&2
  exit 1
fi
# The game that makes the seed corpus (./test.sh names the one it built).
game="${SEISHUN_PROGRAM:-}"
if [ -z "$game" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j"$jobs" --target seishun >/dev/null
  game=build/release/seishun
fi
case "$game" in /*) ;; *) game="$root/$game" ;; esac

# The seed corpus, made afresh by the game each time.
seeds=build/fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{save_reader,records_reader,template_loader,script_parser}
for script in tests/scenarios/*.txt; do
  stem=$(basename "$script" .txt)
  data=$(mktemp -d)
  # From inside the scratch folder, so that the screenshots a script takes land there too.
  (cd "$data" && "$game" run --data-dir "$data" --seed 7 --script "$root/$script" >/dev/null 2>&1) || true
  for file in lagoon Initial; do [ -f "$data/$file.json" ] && cp "$data/$file.json" "$seeds/save_reader/$stem-$file.json"; done
  for file in biggest bigInitial; do [ -f "$data/$file.json" ] && cp "$data/$file.json" "$seeds/records_reader/$stem-$file.json"; done
  cp "$script" "$seeds/script_parser/$stem.txt"
  rm -rf "$data"
done
find assets/ALLConversation tests/fixtures/conversation -name '*.json' | while read -r template; do
  cp "$template" "$seeds/template_loader/$(echo "$template" | tr '/' '_')"
done

status=0
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  crashes=build/fuzz/crashes/$target
  regressions=tests/fuzz/regressions/$target
  mkdir -p "$corpus" "$crashes" "$regressions"
  echo "fuzz: $target for ${seconds} s"
  if ! build/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
       -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$seeds/$target" "$regressions" \
       >build/fuzz/"$target".log 2>&1; then
    echo "fuzz: $target found a failure; see build/fuzz/$target.log and $crashes/" >&2
    tail -30 build/fuzz/"$target".log >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units' build/fuzz/"$target".log | sed "s/^/fuzz: $target /" || true
  fi
done
exit $status
