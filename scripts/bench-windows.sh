#!/usr/bin/env bash
# Installs what is missing, cross-builds the Windows tree-view benchmark in Release and
# runs it under Wine on a virtual display: a header of 8,000 classes loaded into the real
# window's tree-view. Arguments go to the benchmark: [CLASSES] [ROUNDS].
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh windows
source scripts/wine-session.sh
arch=$(wine_arch)
dir=build/windows-bench-$arch
deps=$PWD/build/windows-deps/$arch
scripts/build-windows-deps.sh "$arch"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-$arch.cmake" -DBUILD_TESTING=OFF \
  -DTOLVANE_BUILD_BENCHMARKS=ON -DPCRE2_ROOT="$deps/pcre2" \
  -DTOLVANE_CTAGS_EXE="$deps/ctags/ctags.exe" -DTOLVANE_UCTAGS_EXE="$deps/uctags/uctags.exe" \
  >/dev/null
cmake --build "$dir" -j "$(nproc)" --target tolvane_win32_tree_bench

start_wine_session "$dir" "$arch"
echo "Wine $("$wine" --version), $arch build"
"$wine" "$dir/bench/tolvane_win32_tree_bench.exe" "$@" </dev/null
