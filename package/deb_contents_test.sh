#!/usr/bin/env bash
# Checks what the Debian package holds: its files and links with their modes (the CMake
# package among them), the packages it depends on and recommends, the desktop entry and
# the icons, and that the installed programs find every library they need and the clang
# module all it needs.
# Usage: deb_contents_test.sh <package.deb>
set -euo pipefail
deb=$1
fail() { echo "deb_contents: $*" >&2; exit 1; }

expected='-rw-r--r-- ./usr/share/applications/tolvane.desktop
-rw-r--r-- ./usr/share/icons/hicolor/16x16/apps/tolvane.png
-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/tolvane.png
-rw-r--r-- ./usr/lib/cmake/Tolvane/TolvaneBindings.cmake
-rw-r--r-- ./usr/lib/cmake/Tolvane/TolvaneConfig.cmake
-rw-r--r-- ./usr/lib/cmake/Tolvane/TolvaneConfigVersion.cmake
-rwxr-xr-x ./usr/lib/tolvane/tolvane
-rwxr-xr-x ./usr/lib/tolvane/tolvane-cli
-rw-r--r-- ./usr/lib/tolvane/libtolvane-clang.so
lrwxrwxrwx ./usr/bin/tolvane -> ../lib/tolvane/tolvane
lrwxrwxrwx ./usr/bin/tolvane-cli -> ../lib/tolvane/tolvane-cli
lrwxrwxrwx ./usr/lib/tolvane/ctags -> /usr/bin/ctags-exuberant
lrwxrwxrwx ./usr/lib/tolvane/uctags -> /usr/bin/ctags-universal'
# Every entry but the folders, as "mode path" or "mode path -> target".
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -tvf - |
         awk '$1 !~ /^d/ { m = $1; $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print m, $0 }' |
         LC_ALL=C sort)
if [ "$actual" != "$(LC_ALL=C sort <<<"$expected")" ]; then
  diff -u <(LC_ALL=C sort <<<"$expected") <(echo "$actual") >&2 || true
  fail "the package's files are not the expected ones"
fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in exuberant-ctags universal-ctags libqt6core6 libqt6gui6 libqt6widgets6 \
               libpcre2-8-0; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
# The programs read without libclang, with Universal Ctags: it is recommended only.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -Eq "(^|, )libclang1-16( |,|$)" <<<"$recommends" ||
  fail "Recommends lacks libclang1-16: $recommends"
! grep -Eq "libclang|libllvm" <<<"$depends" || fail "Depends names libclang or LLVM: $depends"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch"

entry=$scratch/usr/share/applications/tolvane.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
program=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$scratch/usr/bin/$program" ] || fail "the desktop entry starts $program, not in usr/bin"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 32; do
  png=$scratch/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is no $size x $size PNG"
done

for program in tolvane tolvane-cli libtolvane-clang.so; do
  missing=$(ldd "$scratch/usr/lib/tolvane/$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$program lacks libraries: $missing"
done
echo "the package holds the programs, their tag-generator links, the desktop entry and icons"
echo "Depends: $depends"
echo "Recommends: $recommends"
