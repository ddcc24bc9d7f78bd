#!/usr/bin/env bash
# Packs the Windows release archive <build>/Tolvane-<version>-win32.zip: Tolvane.exe,
# its two tag generators ctags.exe and uctags.exe, each with its licence and where its
# source comes from, and a short readme.
# Usage: package-windows.sh <build folder> <dependencies folder>
#        (the dependencies folder holds ctags/ and uctags/, each with its program,
#        COPYING and SOURCE, as scripts/build-windows-deps.sh leaves them)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
deps=$(realpath "$2")

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Tolvane-$version-win32
stage=$build/package/$name
rm -rf "$build/package" "$build/$name.zip"
mkdir -p "$stage"

program=$build/app/win32/Tolvane.exe
if [ -f "$program" ]; then
  cp "$program" "$stage/"
else
  echo "package-windows: no Tolvane.exe in $build yet; the archive holds the tag generators only" >&2
fi
tools=(ctags uctags)
for tool in "${tools[@]}"; do
  cp "$deps/$tool/$tool.exe" "$stage/"
done
# The build keeps its debugging symbols; the archive does not need them.
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$build/CMakeCache.txt")
"$strip" "$stage"/*.exe

# Windows readers expect CR LF line ends.
crlf() { sed 's/$/\r/'; }
for tool in "${tools[@]}"; do
  crlf <"$deps/$tool/COPYING" >"$stage/$tool-COPYING.txt"
  crlf <"$deps/$tool/SOURCE" >"$stage/$tool-SOURCE.txt"
done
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
  reads the header with ctags.exe.

- AngelScript 2: registration code for today's AngelScript 2 engine. Tolvane reads
  the header with uctags.exe. Should uctags.exe be missing, Tolvane says so when you
  choose AngelScript 2 and names the file it looks for; the classic output works
  without it.

Both tag generators come in this archive and must stay in the same folder as
Tolvane.exe. They are separate programs under the GNU General Public License
version 2: ctags.exe is Exuberant Ctags, uctags.exe is Universal Ctags. Each one's
licence is in its COPYING file (ctags-COPYING.txt, uctags-COPYING.txt), and where
its source comes from in its SOURCE file (ctags-SOURCE.txt, uctags-SOURCE.txt).

Tolvane writes no files and keeps no settings.
EOF

(cd "$build/package" && cmake -E tar cf "$build/$name.zip" --format=zip "$name")
rm -rf "$build/package"
echo "  $build/$name.zip"
