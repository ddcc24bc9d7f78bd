# The part shared by the MinGW-w64 toolchain files (mingw-i686.cmake, mingw-x86_64.cmake),
# which set TOLVANE_MINGW_TRIPLE and TOLVANE_MINGW_PROCESSOR before including it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TOLVANE_MINGW_PROCESSOR})

# The posix thread model gives the C++ library its threads and mutexes; the win32 one
# of this GCC has neither.
set(CMAKE_C_COMPILER ${TOLVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOLVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TOLVANE_MINGW_TRIPLE}-windres)

# Everything MinGW brings (libgcc, libstdc++, winpthread) is linked in, so the programs
# need no DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# Libraries and headers come from the MinGW sysroot or a prefix built for it, never
# from the host; programs (windres, wine) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TOLVANE_MINGW_TRIPLE})
if(PCRE2_ROOT)
  list(APPEND CMAKE_FIND_ROOT_PATH "${PCRE2_ROOT}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# add_test and try_run start the programs through Wine. Debian's /usr/bin/wine always
# picks the 32-bit loader when it is installed, so 64-bit programs name wine64's own.
find_program(TOLVANE_WINE NAMES ${TOLVANE_WINE_NAMES} PATHS /usr/lib/wine
             NO_CMAKE_FIND_ROOT_PATH)
if(TOLVANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${TOLVANE_WINE}")
endif()
