#!/usr/bin/env bash
# Packs the Windows release archive <build>/Tolvane-<version>-win32.zip: Tolvane.exe,
# ctags.exe with its licence and where its source comes from, and a short readme.
# Usage: package-windows.sh <build folder> <folder of ctags.exe, COPYING and SOURCE>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
ctags=$(realpath "$2")

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Tolvane-$version-win32
stage=$build/package/$name
rm -rf "$build/package" "$build/$name.zip"
mkdir -p "$stage"

program=$build/app/win32/Tolvane.exe
if [ -f "$program" ]; then
  cp "$program" "$stage/"
else
  echo "package-windows: no Tolvane.exe in $build yet; the archive holds ctags.exe only" >&2
fi
cp "$ctags/ctags.exe" "$stage/"
# The build keeps its debugging symbols; the archive does not need them.
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$build/CMakeCache.txt")
"$strip" "$stage"/*.exe

# Windows readers expect CR LF line ends.
crlf() { sed 's/$/\r/'; }
crlf <"$ctags/COPYING" >"$stage/ctags-COPYING.txt"
crlf <"$ctags/SOURCE" >"$stage/ctags-SOURCE.txt"
crlf >"$stage/README.txt" <<EOF
Tolvane $version

Tolvane writes the C++ lines that register a header's classes, public data members
and public member functions with an AngelScript engine (RegisterObjectType,
RegisterObjectProperty and RegisterObjectMethod on pEngine).

Start Tolvane.exe, drop one C++ header on its window or pick it with the "..." button,
untick what scripts should not see, edit the script-side declarations in the tree,
then press Generate and copy the text out of the lower pane.

Tolvane writes one of two outputs, chosen in the window; every start begins with the
classic one:

- Classic: the registration lines above, as Tolvane has always written them. Tolvane
  reads the header with ctags.exe, which comes in this archive and must stay in the
  same folder as Tolvane.exe. ctags.exe is Exuberant Ctags, a separate program under
  the GNU General Public License version 2: see ctags-COPYING.txt for its licence and
  ctags-SOURCE.txt for where its source comes from.

- AngelScript 2: registration code for today's AngelScript 2 engine. Tolvane reads
  the header with Universal Ctags, which does not come in this archive: take a
  Windows build of Universal Ctags (the Universal Ctags project publishes them), and
  put its ctags.exe into the folder of Tolvane.exe under the name uctags.exe. When
  uctags.exe is missing, Tolvane says so when you choose AngelScript 2 and names the
  file it looks for; the classic output works without it.

Tolvane writes no files and keeps no settings.
EOF

(cd "$build/package" && cmake -E tar cf "$build/$name.zip" --format=zip "$name")
rm -rf "$build/package"
echo "  $build/$name.zip"
