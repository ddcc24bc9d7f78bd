#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them: first the
# first load as a user meets it (every header shape and size, both targets, each load in
# a fresh process); then each stage of a load and of generation repeated on synthetic
# headers of three sizes, with the figures, their ratios and growth, and the peak memory
# of a whole load; then the largest header on the Qt front end's widgets. Arguments go to
# the repeating benchmark, e.g. --benchmark_repetitions=5 (the table then uses the
# medians).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh native
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench -j "$(nproc)" --target tolvane_first_load_bench \
  tolvane_bench tolvane_qt_bench

grep -m1 'model name' /proc/cpuinfo || true
echo "cores: $(nproc)"
build/bench/bench/tolvane_first_load_bench
echo
build/bench/bench/tolvane_bench "$@"
echo
# The widgets draw offscreen, so no display is needed.
QT_QPA_PLATFORM=offscreen build/bench/bench/tolvane_qt_bench
