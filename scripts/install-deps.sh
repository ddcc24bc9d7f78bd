#!/usr/bin/env bash
# Installs the Debian packages Tolvane needs, skipping what is already there.
# Usage: install-deps.sh [native|windows|all]   (default: native)
set -euo pipefail

what=${1:-native}

# dpkg-dev, file and desktop-file-utils build and check the Debian package; SFML and Box2D
# are the real libraries the AngelScript 2 target is proven on; libclang-16-dev builds the
# reader on libclang (cpp/clang_*).
native=(cmake ninja-build g++ pkg-config python3 libpcre2-dev exuberant-ctags universal-ctags
        angelscript-dev libgtest-dev libsfml-dev libbox2d-dev
        qt6-base-dev qt6-qpa-plugins xvfb xauth libbenchmark-dev
        clang libclang-rt-14-dev libclang-16-dev
        dpkg-dev file desktop-file-utils)
# The x86_64 toolchain and wine64 serve machines that cannot run 32-bit code.
windows=(cmake ninja-build googletest g++-mingw-w64-i686 mingw-w64-i686-dev
         g++-mingw-w64-x86-64 mingw-w64-x86-64-dev dpkg-dev xz-utils make
         wine wine32:i386 wine64 xvfb)

case "$what" in
  native) wanted=("${native[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  all) wanted=("${native[@]}" "${windows[@]}") ;;
  *) echo "usage: $0 [native|windows|all]" >&2; exit 2 ;;
esac

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q '^install ok installed$'; }

missing=()
for package in "${wanted[@]}"; do
  installed "$package" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Wine's 32-bit half comes from the i386 architecture.
for package in "${missing[@]}"; do
  if [[ $package == *:i386 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
done

echo "Installing: ${missing[*]}"
as_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
