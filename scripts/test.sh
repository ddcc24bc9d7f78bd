#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

scripts/install-deps.sh all

echo "== Native build and tests"
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_BUILD_BENCHMARKS=ON
cmake --build build/native -j "$jobs"
# Qt's tests need no display: they draw offscreen.
QT_QPA_PLATFORM=offscreen ctest --test-dir build/native --output-on-failure -j "$jobs"

# Further suites, each in a script of its own.
for suite in scripts/test-windows.sh scripts/test-sanitizers.sh scripts/test-fuzz.sh; do
  if [ -x "$suite" ]; then
    echo "== $suite"
    "$suite"
  fi
done
