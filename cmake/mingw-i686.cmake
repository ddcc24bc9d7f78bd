# Cross build for 32-bit Windows with Debian's MinGW-w64; tests run under Wine.
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
#         -DPCRE2_ROOT=<prefix> -DTOLVANE_CTAGS_EXE=<path of ctags.exe>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

# The posix thread model gives the C++ library its threads and mutexes; the win32 one
# of this GCC has neither.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# Everything MinGW brings (libgcc, libstdc++, winpthread) is linked in, so the programs
# run beside no DLL of ours.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Libraries and headers come from the MinGW sysroot or a prefix built for it, never
# from the host; programs (windres, wine) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
if(PCRE2_ROOT)
  list(APPEND CMAKE_FIND_ROOT_PATH "${PCRE2_ROOT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# add_test and try_run start the programs through Wine.
find_program(TOLVANE_WINE NAMES wine PATHS /usr/bin /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TOLVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${TOLVANE_WINE}")
endif()
