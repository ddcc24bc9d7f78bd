#!/usr/bin/env bash
# Cross-builds Tolvane for Windows, runs its tests under Wine (on a virtual display of
# its own) and packs the release archive.
#   build/windows          the released 32-bit program, and the archive
#   build/windows-x86_64   a 64-bit build for the tests where 32-bit code cannot run
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

scripts/install-deps.sh windows

source scripts/wine-session.sh
test_arch=$(wine_arch)
[ "$test_arch" = i686 ] ||
  echo "32-bit programs cannot run here: the tests run a 64-bit build under wine64"

# The engine tests compile AngelScript 2 files that this machine's tolvane-cli writes:
# the one of the native build when there is one, else one built for the purpose.
host_cli() {
  local native=$root/build/native/app/cli/tolvane-cli
  if [ ! -x "$native" ]; then
    native=$root/build/host-cli/app/cli/tolvane-cli
    cmake -S . -B build/host-cli -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DTOLVANE_BUILD_QT=OFF >/dev/null
    cmake --build build/host-cli -j "$jobs" --target tolvane-cli >/dev/null
  fi
  echo "$native"
}

# Configures and builds one cross build: configure_and_build <arch> <folder> <tests: ON|OFF>
# Only a build with tests links AngelScript (the engine tests), so only it has it built.
configure_and_build() {
  local arch=$1 dir=$2 tests=$3
  local deps=$root/build/windows-deps/$arch
  local test_options=()
  if [ "$tests" = ON ]; then
    scripts/build-windows-deps.sh --engine "$arch"
    # The tree-view benchmark is built with them, so that it keeps compiling.
    test_options=(-DANGELSCRIPT_ROOT="$deps/angelscript" -DTOLVANE_HOST_CLI="$(host_cli)"
      -DTOLVANE_BUILD_BENCHMARKS=ON)
  else
    scripts/build-windows-deps.sh "$arch"
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" -DBUILD_TESTING="$tests" \
    -DPCRE2_ROOT="$deps/pcre2" -DTOLVANE_CTAGS_EXE="$deps/ctags/ctags.exe" \
    -DTOLVANE_UCTAGS_EXE="$deps/uctags/uctags.exe" "${test_options[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

echo "== Windows build (i686)"
if [ "$test_arch" = i686 ]; then
  configure_and_build i686 build/windows ON
  test_dir=build/windows
else
  configure_and_build i686 build/windows OFF
  echo "== Windows build for the tests (x86_64)"
  configure_and_build x86_64 build/windows-x86_64 ON
  test_dir=build/windows-x86_64
fi
start_wine_session "$test_dir" "$test_arch"

echo "== Tests under Wine ($test_arch, display $DISPLAY)"
ctest --test-dir "$test_dir" --output-on-failure -j "$jobs" \
  ${TOLVANE_TEST_REPORTS:+--output-junit "$TOLVANE_TEST_REPORTS/windows.xml"} </dev/null

echo "== Release archive"
scripts/package-windows.sh build/windows build/windows-deps/i686
