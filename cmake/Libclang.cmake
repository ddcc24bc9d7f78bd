# Provides the imported target Libclang::libclang, libclang's stable C API of LLVM 16
# (Debian's libclang-16-dev; 14 lacks clang_CXXMethod_isDeleted), where it is installed.
# It is optional: without it (the Windows cross build, a machine without the package)
# the libclang reader is not built and headers are read with Universal Ctags alone.
if(TARGET Libclang::libclang OR CMAKE_CROSSCOMPILING)
  return()
endif()
set(LIBCLANG_ROOT "/usr/lib/llvm-16" CACHE PATH "Prefix of libclang 16: include/clang-c, lib/libclang.so")
find_path(LIBCLANG_INCLUDE_DIR clang-c/Index.h PATHS "${LIBCLANG_ROOT}/include" NO_DEFAULT_PATH)
find_library(LIBCLANG_LIBRARY clang PATHS "${LIBCLANG_ROOT}/lib" NO_DEFAULT_PATH)
if(NOT LIBCLANG_INCLUDE_DIR OR NOT LIBCLANG_LIBRARY)
  message(STATUS "libclang 16 not found under ${LIBCLANG_ROOT}: the libclang reader is not built")
  return()
endif()
# Version 16 of the C API is 0.63.
file(STRINGS "${LIBCLANG_INCLUDE_DIR}/clang-c/Index.h" libclang_minor
     REGEX "^#define CINDEX_VERSION_MINOR [0-9]+")
string(REGEX REPLACE ".* " "" libclang_minor "${libclang_minor}")
if(libclang_minor LESS 63)
  message(STATUS "libclang under ${LIBCLANG_ROOT} is older than 16: the libclang reader is not built")
  return()
endif()
add_library(Libclang::libclang UNKNOWN IMPORTED)
set_target_properties(Libclang::libclang PROPERTIES
  IMPORTED_LOCATION "${LIBCLANG_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${LIBCLANG_INCLUDE_DIR}")
