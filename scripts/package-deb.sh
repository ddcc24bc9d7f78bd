#!/usr/bin/env bash
# Builds the Debian package <build>/tolvane_<version>_<architecture>.deb with CPack: the
# two programs, their tag-generator links, the desktop entry and the icon, under /usr
# (package/CMakeLists.txt). Install it with: apt install ./tolvane_<...>.deb
# Usage: package-deb.sh [build folder]
#        (default build/deb, a Release build without tests, configured when new;
#        the test command passes its own build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/deb}
scripts/install-deps.sh native
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
package=$(sed -n 's/^set(CPACK_DEBIAN_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
echo "  $(realpath "$build/$package")"
