# Run by cpack (CPACK_PROJECT_CONFIG_FILE): the package's Depends and Recommends, from
# dpkg-shlibdeps. The programs' libraries are needed; the clang module's, libclang and
# LLVM, are recommended only, as the programs read without them (with Universal Ctags).
# CPack's own CPACK_DEBIAN_PACKAGE_SHLIBDEPS would make every file's libraries needed.
# Given by package/CMakeLists.txt: TOLVANE_DEB_PROGRAMS, TOLVANE_DEB_MODULE (empty in a
# build without libclang) and TOLVANE_DEB_WORK, a scratch folder.
file(REMOVE_RECURSE ${TOLVANE_DEB_WORK})
# dpkg-shlibdeps runs where a package's debian/control is.
file(WRITE ${TOLVANE_DEB_WORK}/debian/control "")
set(arguments -O)
foreach(program ${TOLVANE_DEB_PROGRAMS})
  list(APPEND arguments -e${program})
endforeach()
if(TOLVANE_DEB_MODULE)
  list(APPEND arguments -dRecommends -e${TOLVANE_DEB_MODULE})
endif()
execute_process(COMMAND dpkg-shlibdeps ${arguments}
                WORKING_DIRECTORY ${TOLVANE_DEB_WORK}
                OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-shlibdeps ${arguments}: ${errors}")
endif()
string(REGEX MATCH "shlibs:Depends=([^\n]*)" ignored "${found}")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
string(REGEX MATCH "shlibs:Recommends=([^\n]*)" ignored "${found}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${CMAKE_MATCH_1}")
