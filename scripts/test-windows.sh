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

# Debian's wine starts its 32-bit loader whenever wine32 is installed; some kernels (and
# some virtual machines) run no 32-bit code at all. The tests then run a 64-bit build of
# the same sources through wine64.
if wine --version >/dev/null 2>&1 </dev/null; then
  test_arch=i686
else
  test_arch=x86_64
  echo "32-bit programs cannot run here: the tests run a 64-bit build under wine64"
fi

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
  local engine=()
  if [ "$tests" = ON ]; then
    scripts/build-windows-deps.sh --engine "$arch"
    engine=(-DANGELSCRIPT_ROOT="$deps/angelscript" -DTOLVANE_HOST_CLI="$(host_cli)")
  else
    scripts/build-windows-deps.sh "$arch"
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" -DBUILD_TESTING="$tests" \
    -DPCRE2_ROOT="$deps/pcre2" -DTOLVANE_CTAGS_EXE="$deps/ctags/ctags.exe" "${engine[@]}" \
    >/dev/null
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
wine=$(sed -n 's/^TOLVANE_WINE:FILEPATH=//p' "$test_dir/CMakeCache.txt")

# A Wine prefix of our own, made once; no dialog asks for Mono or Gecko.
export WINEPREFIX=$root/build/wine-prefix-$test_arch
export WINEARCH=$([ "$test_arch" = i686 ] && echo win32 || echo win64)
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=
finish() {
  # Only our prefix's server and the display we started.
  WINEPREFIX=$WINEPREFIX wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  return 0
}
trap finish EXIT

# A display for the window tests: Xvfb picks a free number and tells it on a descriptor.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" </dev/null \
  >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=:$(head -n 1 "$display_file")
rm -f "$display_file"
[ "$DISPLAY" != ":" ] || { echo "Xvfb gave no display" >&2; exit 1; }

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== Wine prefix $WINEPREFIX"
  "$wine" wineboot --init </dev/null >/dev/null 2>&1
  wineserver -w
fi

# No window manager runs on the display: windows Wine leaves to one would wait for it
# (two seconds at every window's end) and would not maximise when told.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1

echo "== Tests under Wine ($test_arch, display $DISPLAY)"
ctest --test-dir "$test_dir" --output-on-failure -j "$jobs" \
  ${TOLVANE_TEST_REPORTS:+--output-junit "$TOLVANE_TEST_REPORTS/windows.xml"} </dev/null

echo "== Release archive"
scripts/package-windows.sh build/windows build/windows-deps/i686/ctags
