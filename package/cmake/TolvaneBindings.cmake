# tolvane_add_bindings(<target> HEADERS <paths...> [INCLUDE_DIRECTORIES <dirs...>]
#                      [DEFINITIONS <NAME[=VALUE]...>] [SELECTION <file>] [FUNCTION <name>])
#
# Adds to <target> the AngelScript 2 registration of the headers (or folders, read as one
# set): <target>_bindings.cpp in the target's binary folder, written at build time by
# Tolvane::cli with the include folders (-I), macros (-D), selection file and function
# name given. Relative paths are taken from the calling CMakeLists' folder, which must be
# the one that defines <target>. The file is written again when a header, anything it
# includes (through tolvane-cli's --depfile), the selection file or tolvane-cli changes;
# tolvane-cli leaves the file untouched when its text stays the same, and the build then
# compiles nothing again.
include_guard(GLOBAL)

# A function runs with the policies in force where it is defined: 3.25's, among them
# CMP0116, which has Ninja read the depfile's paths as the program wrote them.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

function(tolvane_add_bindings target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SELECTION;FUNCTION"
                        "HEADERS;INCLUDE_DIRECTORIES;DEFINITIONS")
  if(arg_UNPARSED_ARGUMENTS OR arg_KEYWORDS_MISSING_VALUES OR NOT arg_HEADERS)
    message(FATAL_ERROR "tolvane_add_bindings(${target} HEADERS <paths...> ...): "
                        "unknown or empty arguments ${arg_UNPARSED_ARGUMENTS} "
                        "${arg_KEYWORDS_MISSING_VALUES}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "tolvane_add_bindings: no target ${target}")
  endif()
  # The generated file is a source of the target only where the rule that writes it is.
  get_target_property(target_source_dir ${target} SOURCE_DIR)
  if(NOT target_source_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    message(FATAL_ERROR "tolvane_add_bindings(${target}): call it in ${target_source_dir}, "
                        "whose CMakeLists defines ${target}")
  endif()

  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_bindings.cpp)
  set(arguments --target=as2 --lf -o ${out} --depfile=${out}.d)
  set(depends Tolvane::cli)
  # The file includes the headers by name, or as found in the include folders.
  set(source_include_dirs)
  foreach(dir IN LISTS arg_INCLUDE_DIRECTORIES)
    cmake_path(ABSOLUTE_PATH dir NORMALIZE)
    list(APPEND arguments --include-dir=${dir})
    list(APPEND source_include_dirs ${dir})
  endforeach()
  foreach(definition IN LISTS arg_DEFINITIONS)
    list(APPEND arguments --define=${definition})
  endforeach()
  if(arg_SELECTION)
    cmake_path(ABSOLUTE_PATH arg_SELECTION NORMALIZE)
    list(APPEND arguments --selection=${arg_SELECTION})
    list(APPEND depends ${arg_SELECTION})
  endif()
  if(arg_FUNCTION)
    list(APPEND arguments --function=${arg_FUNCTION})
  endif()
  set(headers)
  foreach(header IN LISTS arg_HEADERS)
    cmake_path(ABSOLUTE_PATH header NORMALIZE)
    list(APPEND headers ${header})
    cmake_path(GET header PARENT_PATH folder)
    list(APPEND source_include_dirs ${folder})
  endforeach()

  add_custom_command(OUTPUT ${out}
    COMMAND Tolvane::cli ${arguments} -- ${headers}
    DEPENDS ${depends} ${headers}
    DEPFILE ${out}.d
    COMMENT "Writing the AngelScript 2 registration of ${target}"
    VERBATIM)
  list(REMOVE_DUPLICATES source_include_dirs)
  set_source_files_properties(${out} PROPERTIES INCLUDE_DIRECTORIES "${source_include_dirs}")
  target_sources(${target} PRIVATE ${out})
endfunction()

cmake_policy(POP)
