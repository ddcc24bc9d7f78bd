# Provides the imported target Pcre2::pcre2-8. A cross build points PCRE2_ROOT at a
# prefix it built itself; a native build takes the system library.
if(TARGET Pcre2::pcre2-8)
  return()
endif()
if(PCRE2_ROOT)
  find_path(PCRE2_INCLUDE_DIR pcre2.h PATHS "${PCRE2_ROOT}/include" NO_DEFAULT_PATH)
  find_library(PCRE2_LIBRARY NAMES pcre2-8-static pcre2-8 PATHS "${PCRE2_ROOT}/lib" NO_DEFAULT_PATH)
  if(NOT PCRE2_INCLUDE_DIR OR NOT PCRE2_LIBRARY)
    message(FATAL_ERROR "PCRE2 not found under ${PCRE2_ROOT}")
  endif()
  add_library(Pcre2::pcre2-8 STATIC IMPORTED)
  set_target_properties(Pcre2::pcre2-8 PROPERTIES
    IMPORTED_LOCATION "${PCRE2_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${PCRE2_INCLUDE_DIR}"
    INTERFACE_COMPILE_DEFINITIONS "PCRE2_STATIC;PCRE2_CODE_UNIT_WIDTH=8")
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
  add_library(Pcre2::pcre2-8 INTERFACE IMPORTED)
  set_target_properties(Pcre2::pcre2-8 PROPERTIES
    INTERFACE_LINK_LIBRARIES PkgConfig::PCRE2
    INTERFACE_COMPILE_DEFINITIONS "PCRE2_CODE_UNIT_WIDTH=8")
endif()
