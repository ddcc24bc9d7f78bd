# Cross build for 64-bit Windows with Debian's MinGW-w64: the same program for Wine on
# machines that cannot run 32-bit code. Used as cmake/mingw-i686.cmake is.
set(TOLVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(TOLVANE_MINGW_PROCESSOR AMD64)
set(TOLVANE_WINE_NAMES wine64)
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
