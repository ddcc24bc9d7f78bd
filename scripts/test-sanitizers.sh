#!/usr/bin/env bash
# Builds the core and the command-line front end with AddressSanitizer (leak checking
# on) and UndefinedBehaviorSanitizer, and runs their tests; any report fails the run.
# The Qt front end and the real libraries' files are left out: their tests run in the
# plain build, and they would double the build time here.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/sanitizers
jobs=$(nproc)
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLVANE_BUILD_QT=OFF -DTOLVANE_BUILD_LIBRARY_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$flags" > /dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The repeated-use test counts heap in use through glibc's allocator, which the
# sanitizer replaces; here LeakSanitizer checks every test's leaks instead.
ctest --test-dir "$build" --output-on-failure -j "$jobs" -E '^RepeatedUse\.' \
  ${TOLVANE_TEST_REPORTS:+--output-junit "$TOLVANE_TEST_REPORTS/sanitizers.xml"}
