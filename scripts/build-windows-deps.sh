#!/usr/bin/env bash
# Builds what the Windows cross build needs: from Debian's source packages a static
# PCRE2 (8-bit, with JIT) and ctags.exe from Exuberant Ctags, from the source in
# third_party/universal-ctags uctags.exe (Universal Ctags); with --engine also the
# AngelScript engine and its add-ons, which only the engine tests link. Skips what is
# built already.
# Usage: build-windows-deps.sh [--engine] [i686|x86_64] [output folder]
#        (defaults: i686, build/windows-deps)
# Prints nothing but progress; the results are
#   <out>/<arch>/pcre2/            a prefix for -DPCRE2_ROOT
#   <out>/<arch>/ctags/ctags.exe   with COPYING and SOURCE beside it
#   <out>/<arch>/uctags/uctags.exe with COPYING and SOURCE beside it
#   <out>/<arch>/angelscript/      a prefix for -DANGELSCRIPT_ROOT (with --engine)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
engine=false
if [ "${1:-}" = --engine ]; then
  engine=true
  shift
fi
arch=${1:-i686}
case "$arch" in
  i686|x86_64) ;;
  *) echo "usage: $0 [--engine] [i686|x86_64] [output folder]" >&2; exit 2 ;;
esac
triple=$arch-w64-mingw32
out=$(realpath -m "${2:-build/windows-deps}")
built=$out/$arch
mkdir -p "$built"
log=$built/build.log
jobs=$(nproc)

# --- Sources, through an apt configuration of our own -------------------------------
# The machine's apt state, lists and cache stay untouched: only its mirror is read.
apt_dir=$out/apt
packages=(pcre2 exuberant-ctags angelscript)
debian_mirror() {
  local sources=/etc/apt/sources.list.d/debian.sources
  if [ -r "$sources" ]; then
    # The deb822 stanza whose suites hold plain "bookworm" and whose components hold main.
    awk '
      function flush() {
        if (uris != "" && (" " suites " ") ~ / bookworm / && (" " comps " ") ~ / main /)
          { print uris "\t" key; found = 1; exit }
        uris = suites = comps = key = ""
      }
      /^[ \t]*$/ { flush(); next }
      /^URIs:/ { uris = $2 }
      /^Suites:/ { $1 = ""; suites = $0 }
      /^Components:/ { $1 = ""; comps = $0 }
      /^Signed-By:/ { key = $2 }
      END { if (!found) flush() }' "$sources"
  elif [ -r /etc/apt/sources.list ]; then
    awk '$1 == "deb" && $3 == "bookworm" && / main/ { print $2 "\t"; exit }' /etc/apt/sources.list
  fi
}

fetch_sources() {
  local mirror key
  IFS=$'\t' read -r mirror key < <(debian_mirror) || true
  if [ -z "${mirror:-}" ]; then
    echo "build-windows-deps: no bookworm main mirror in the machine's apt sources" >&2
    exit 1
  fi
  mkdir -p "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" \
           "$apt_dir/downloads"
  echo "deb-src ${key:+[signed-by=$key] }$mirror bookworm main" >"$apt_dir/sources.list"
  apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
            -o "Dir::Etc::SourceParts=$apt_dir/parts"
            -o "Dir::State=$apt_dir/state"
            -o "Dir::Cache=$apt_dir/cache"
            -o "APT::Sandbox::User=root")
  echo "  apt-get update (own configuration, $mirror)"
  apt-get "${apt_opts[@]}" -qq update >>"$log" 2>&1
  (cd "$apt_dir/downloads" && apt-get "${apt_opts[@]}" -qq source --download-only "${packages[@]}") \
    >>"$log" 2>&1
}

# Unpacks a source package, with Debian's patches applied, into folder $2.
unpack() {
  local name=$1 dest=$2 dsc
  dsc=$(ls "$apt_dir/downloads/${name}"_*.dsc | head -n 1)
  rm -rf "$dest"
  mkdir -p "$(dirname "$dest")"
  dpkg-source -x "$dsc" "$dest" >>"$log" 2>&1
}

version() { sed -n 's/^Version: //p' "$apt_dir/downloads/$1"_*.dsc | head -n 1; }

have_sources() {
  local package
  for package in "${packages[@]}"; do
    ls "$apt_dir/downloads/$package"_*.dsc >/dev/null 2>&1 || return 1
  done
}

# Configures a CMake project for $triple, builds it in <out>/<arch>/<name>-build and
# installs it into the prefix <out>/<arch>/<name>:
#   cmake_install <name> <project folder> <cmake arguments...>
cmake_install() {
  local name=$1 project=$2
  shift 2
  cmake -S "$project" -B "$built/$name-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" \
    -DCMAKE_INSTALL_PREFIX="$built/$name" "$@" >>"$log" 2>&1
  cmake --build "$built/$name-build" -j "$jobs" >>"$log" 2>&1
  cmake --install "$built/$name-build" >>"$log" 2>&1
}

# --- PCRE2: static, 8-bit, JIT ------------------------------------------------------
build_pcre2() {
  local src=$out/src/pcre2
  # Built out of its source folder, which both architectures share.
  [ -f "$src/CMakeLists.txt" ] || unpack pcre2 "$src"
  echo "  PCRE2 $(version pcre2) for $triple"
  cmake_install pcre2 "$src" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON \
    -DPCRE2_BUILD_PCRE2_8=ON -DPCRE2_BUILD_PCRE2_16=OFF -DPCRE2_BUILD_PCRE2_32=OFF \
    -DPCRE2_SUPPORT_JIT=ON -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF
}

# --- Exuberant Ctags as ctags.exe ---------------------------------------------------
build_ctags() {
  local src=$built/ctags-src dest=$built/ctags
  # Always from a fresh unpack of its own: it builds in its source folder, and the
  # renames below change the source in place.
  unpack exuberant-ctags "$src"
  echo "  Exuberant Ctags $(version exuberant-ctags) for $triple"
  # Its own __unused__ and __printf__ macros clash with MinGW's headers, which use
  # both names as attributes.
  sed -i -e 's/\b__unused__\b/CTAGS_UNUSED/g' -e 's/\b__printf__\b/CTAGS_PRINTF/g' \
    "$src"/*.c "$src"/*.h
  # Old C with tentative definitions of globals in headers: links only with -fcommon.
  # Static, so it runs without MinGW's DLLs.
  make -C "$src" -f mk_mingw.mak -j "$jobs" CC=$triple-gcc-posix \
    CFLAGS="-Wall -fcommon -static" ctags.exe >>"$log" 2>&1
  mkdir -p "$dest"
  cp "$src/ctags.exe" "$dest/ctags.exe.tmp"
  cp "$src/COPYING" "$dest/COPYING"
  printf '%s\n' \
    "ctags.exe is Exuberant Ctags, built for Windows ($triple) with MinGW-w64 from" \
    "Debian's source package exuberant-ctags, version $(version exuberant-ctags)" \
    "(bookworm, main), with Debian's patches applied. Its licence, the GNU General" \
    "Public License version 2, is in ctags-COPYING.txt; the source is in Debian's archive." \
    >"$dest/SOURCE"
  mv "$dest/ctags.exe.tmp" "$dest/ctags.exe"
}

# --- Universal Ctags as uctags.exe ---------------------------------------------------
uctags_tarball=$root/third_party/universal-ctags/universal-ctags-6.2.20260802.0.tar.gz
uctags_release=$(basename "$uctags_tarball" .tar.gz)

# Built already when its note names this source.
have_uctags() { grep -qF "$uctags_release" "$built/uctags/SOURCE" 2>/dev/null; }

build_uctags() {
  local src=$built/uctags-src dest=$built/uctags commit
  echo "  Universal Ctags $uctags_release for $triple"
  rm -rf "$src"
  mkdir -p "$src"
  tar -xzf "$uctags_tarball" -C "$src" --strip-components=1
  # The commit that git archive stamped into the archive. git reads only its first
  # block, and gzip then dies of SIGPIPE, which pipefail would take for a failure.
  commit=$(git get-tar-commit-id < <(gzip -dc "$uctags_tarball"))
  # packcc, a code generator that the build runs, is built with this machine's gcc so
  # that it runs here. Static, so that uctags.exe runs without MinGW's DLLs.
  make -C "$src" -f mk_mingw.mak -j "$jobs" CC=$triple-gcc-posix WINDRES=$triple-windres \
    CC_FOR_PACKCC=gcc LDFLAGS="-s -static" copy_gnulib_heads packcc.exe ctags.exe >>"$log" 2>&1
  mkdir -p "$dest"
  rm -f "$dest/SOURCE"
  cp "$src/ctags.exe" "$dest/uctags.exe"
  cp "$src/COPYING" "$dest/COPYING"
  printf '%s\n' \
    "uctags.exe is Universal Ctags, built for Windows ($triple) with MinGW-w64 from" \
    "its source as released, $uctags_release.tar.gz: tag p${uctags_release#universal-ctags-}," \
    "commit $commit of https://github.com/universal-ctags/ctags." \
    "Tolvane's source holds that archive in third_party/universal-ctags. Its licence, the" \
    "GNU General Public License version 2, is in uctags-COPYING.txt." \
    >"$dest/SOURCE"
}

# --- AngelScript: the engine and Debian's add-ons, static ---------------------------
build_angelscript() {
  local src=$out/src/angelscript
  # Built out of its source folder, which both architectures share.
  [ -d "$src/add_on" ] || unpack angelscript "$src"
  echo "  AngelScript $(version angelscript) for $triple (upstream's way: no namespace)"
  # No build type: neither optimised nor with debugging information, which halves the
  # time of the largest thing built here (the tests need the engine to run, not to run
  # fast), and with the engine's assertions on, as in Debian's build.
  cmake_install angelscript "$root/cmake/angelscript-windows" -DCMAKE_BUILD_TYPE= \
    -DANGELSCRIPT_SOURCE="$src"
}

echo "Windows dependencies for $triple in $built"
have_sources || fetch_sources
[ -f "$built/pcre2/include/pcre2.h" ] || build_pcre2
[ -f "$built/ctags/ctags.exe" ] || build_ctags
have_uctags || build_uctags
echo "  ready: PCRE2_ROOT=$built/pcre2 TOLVANE_CTAGS_EXE=$built/ctags/ctags.exe"
echo "         TOLVANE_UCTAGS_EXE=$built/uctags/uctags.exe"
if $engine; then
  [ -f "$built/angelscript/lib/libangelscript-addon.a" ] || build_angelscript
  echo "  ready: ANGELSCRIPT_ROOT=$built/angelscript"
fi
