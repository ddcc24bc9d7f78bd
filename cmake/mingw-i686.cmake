# Cross build for 32-bit Windows (the released program) with Debian's MinGW-w64.
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
#         -DPCRE2_ROOT=<prefix> -DTOLVANE_CTAGS_EXE=<path of ctags.exe>
set(TOLVANE_MINGW_TRIPLE i686-w64-mingw32)
set(TOLVANE_MINGW_PROCESSOR x86)
set(TOLVANE_WINE_NAMES wine)
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
