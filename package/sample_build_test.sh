#!/usr/bin/env bash
# Installs Tolvane as built into a scratch prefix, or unpacks its Debian package, and
# builds package/sample against it with CMake and Ninja, as a user's project would:
# find_package(Tolvane) and tolvane_add_bindings. Runs scripts in the sample's host, and
# checks that the build writes the bindings again exactly when what they are made of
# changes: not for an unrelated source, nor on a build with nothing changed; for the
# header, a header it includes, tolvane-cli itself, and the selection file. Also checks
# that the README's example is the sample's CMakeLists.
# Usage: sample_build_test.sh <cmake> <ninja> <Tolvane build folder | package.deb>
set -euo pipefail
cmake=$1
ninja=$2
installed_from=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
src=$scratch/sample
out=$scratch/build
bindings=$out/sample_host_bindings.cpp
log=$scratch/build.log

fail() { echo "sample_build: FAILED: $*" >&2; exit 1; }
step() { echo "-- $*"; }

# Builds the sample; its output stays in $log.
build() {
  "$ninja" -C "$out" -j2 >"$log" 2>&1 || { cat "$log" >&2; fail "the sample does not build"; }
}
wrote_bindings() { grep -q "Writing the AngelScript 2 registration of sample_host" "$log"; }
expect_written() {
  build
  wrote_bindings || { cat "$log" >&2; fail "$1: the bindings were not written again"; }
}
expect_not_written() {
  local before
  before=$(stat -c %y "$bindings")
  build
  ! wrote_bindings || { cat "$log" >&2; fail "$1: the bindings were written again"; }
  [ "$(stat -c %y "$bindings")" = "$before" ] || fail "$1: the bindings file changed"
}
expect_nothing_to_do() {
  "$ninja" -C "$out" -n >"$log" 2>&1
  grep -qx "ninja: no work to do." "$log" || { cat "$log" >&2; fail "$1: ninja has work to do"; }
}
# Runs the script |1| in the sample's host and compares what it prints with |2|.
expect_output() {
  printf '%s\n' "$1" >"$scratch/script.as"
  local printed
  printed=$("$out/sample_host" "$scratch/script.as" 2>&1) || fail "the script failed: $printed"
  [ "$printed" = "$2" ] || fail "the script printed '$printed', not '$2'"
}
# The script |1| must not build: what it uses is not registered.
expect_refused() {
  printf '%s\n' "$1" >"$scratch/script.as"
  ! "$out/sample_host" "$scratch/script.as" >/dev/null 2>&1 || fail "the script built: $1"
}

step "the README's example is the sample's CMakeLists"
sed -n '/^<!-- package\/sample\/CMakeLists.txt -->$/,/^```$/p' "$here/../README.md" |
  sed '1,2d;$d' >"$scratch/readme_example"
cmp -s "$scratch/readme_example" "$here/sample/CMakeLists.txt" ||
  fail "README's example differs from package/sample/CMakeLists.txt"

step "install Tolvane, configure the sample against it, build, run scripts"
if [[ $installed_from == *.deb ]]; then
  dpkg -x "$installed_from" "$scratch/root"
  prefix=$scratch/root/usr
else
  prefix=$scratch/prefix
  "$cmake" --install "$installed_from" --prefix "$prefix" >/dev/null
fi
cp -r "$here/sample" "$src"
"$cmake" -S "$src" -B "$out" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" \
  -DCMAKE_PREFIX_PATH="$prefix" >"$log" 2>&1 || { cat "$log" >&2; fail "configuring failed"; }
expect_written "the first build"
basket='shop::Basket basket; basket.Add(250); basket.Add(100);'
expect_output "void main() { $basket print(basket.Describe() + ', ' + basket.Total()); }" \
  "2 items, 350"
expect_output "void main() { print('' + shop::Discounted(200, 15)); }" "170"

step "a build with nothing changed has nothing to do"
expect_nothing_to_do "after the first build"

step "an unrelated source changed: compiled again, the bindings not written again"
touch "$src/main.cpp"
expect_not_written "main.cpp touched"
grep -q "main.cpp.o" "$log" || fail "main.cpp touched: it was not compiled again"
expect_nothing_to_do "after main.cpp"

step "the header changed: the bindings written again, scripts see the new method"
twice="void main() { $basket print('' + basket.Twice()); }"
expect_refused "$twice"
sed -i 's|^  int Total() const;$|&\n  int Twice() const { return 2 * Total(); }|' "$src/basket.h"
expect_written "basket.h edited"
expect_output "$twice" "700"
expect_nothing_to_do "after basket.h"

step "a header it includes changed: read again (the depfile), nothing more to do after"
echo "// edited" >>"$src/shop_export.h"
expect_written "shop_export.h edited"
expect_nothing_to_do "after shop_export.h"

step "tolvane-cli changed: the bindings written again"
touch "$prefix/lib/tolvane/tolvane-cli"
expect_written "tolvane-cli touched"
expect_nothing_to_do "after tolvane-cli"

step "the selection file changed: the bindings written again with its labels"
expect_output "void main() { $basket print('' + basket.Size()); }" "2"
expect_refused "void main() { $basket print('' + basket.Count()); }"
expect_refused "void main() { $basket basket.Empty(); }"
sed -i 's/=> int Size() const$/=> int Items() const/' "$src/basket.tvsel"
expect_written "basket.tvsel edited"
expect_output "void main() { $basket print('' + basket.Items()); }" "2"
expect_refused "void main() { $basket print('' + basket.Size()); }"
expect_nothing_to_do "after basket.tvsel"
echo "the sample builds against the installed Tolvane and writes its bindings when they change"
