# Fails when one of FILES (a list) names libclang or LLVM among the libraries it needs:
# the programs load them through the clang module only when they read with clang, so
# that the other runs do not pay for loading them.
# Usage: cmake -DFILES=<file>[;<file>...] -P CheckNoLibclangLinked.cmake
find_program(READELF readelf REQUIRED)
foreach(file ${FILES})
  execute_process(COMMAND ${READELF} --dynamic ${file} OUTPUT_VARIABLE dynamic
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${file}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[lib(clang|LLVM)[^]]*\\]" linked "${dynamic}")
  if(linked)
    get_filename_component(name ${file} NAME)
    string(REGEX REPLACE "[^;]*\\[([^]]*)\\]" "\\1" linked "${linked}")
    message(FATAL_ERROR "${name} needs ${linked}")
  endif()
endforeach()
