#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a fixed time on its seeds:
# the literal ones in fuzz/seeds and those drawn from the test headers. Any crash,
# sanitizer report, broken invariant or input slower than the time-out fails the run.
# Usage: test-fuzz.sh [seconds per target]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
build=build/fuzz
jobs=$(nproc)
targets=(normalize_params extract_return_type read_tags generate_registration as2_file attribute_macros
         base_clause selection_file)

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLVANE_BUILD_FUZZERS=ON -DBUILD_TESTING=OFF -DTOLVANE_BUILD_QT=OFF > /dev/null
cmake --build "$build" -j "$jobs" --target seed_maker "${targets[@]/%/_fuzzer}"

seeds=$build/seeds
rm -rf "$seeds"
for target in "${targets[@]}"; do
  mkdir -p "$seeds/$target" "$build/corpus/$target" "$build/findings"
  if [ -d "fuzz/seeds/$target" ]; then cp fuzz/seeds/"$target"/* "$seeds/$target/"; fi
done
"$build/fuzz/seed_maker" "$seeds" testdata/*.h

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
for target in "${targets[@]}"; do
  echo "-- $target: ${seconds}s"
  # The corpus grows across runs; new inputs go to its folder, the seeds stay as made.
  log=$build/findings/$target.log
  status=0
  "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    "$build/corpus/$target" "$seeds/$target" > "$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed|SUMMARY)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "fuzzing $target found a fault (log: $log)" >&2
    exit 1
  fi
done
