# The programs look for their tag generators in their own folder, so every executable
# that may run one gets both beside it: Exuberant Ctags as "ctags" for the classic
# target and Universal Ctags as "uctags" for the AngelScript 2 target. On Linux they
# are links to Debian's programs; on Windows copies of the given executables, which
# scripts/build-windows-deps.sh builds.
if(WIN32)
  set(TOLVANE_CTAGS_EXE "" CACHE FILEPATH "ctags.exe to place beside the Windows programs")
  set(TOLVANE_UCTAGS_EXE "" CACHE FILEPATH "uctags.exe to place beside the Windows programs")
else()
  find_program(EXUBERANT_CTAGS NAMES ctags-exuberant exuberant-ctags)
  if(NOT EXUBERANT_CTAGS)
    message(FATAL_ERROR "Exuberant Ctags not found: install the Debian package exuberant-ctags")
  endif()
  find_program(UNIVERSAL_CTAGS NAMES ctags-universal universal-ctags)
  if(NOT UNIVERSAL_CTAGS)
    message(FATAL_ERROR "Universal Ctags not found: install the Debian package universal-ctags")
  endif()
endif()

function(tolvane_place_tag_generator target)
  if(WIN32)
    set(ctags_exe "${TOLVANE_CTAGS_EXE}")
    set(uctags_exe "${TOLVANE_UCTAGS_EXE}")
    foreach(tool ctags uctags)
      if(${tool}_exe)
        add_custom_command(TARGET ${target} POST_BUILD
          COMMAND ${CMAKE_COMMAND} -E copy_if_different "${${tool}_exe}"
                  "$<TARGET_FILE_DIR:${target}>/${tool}.exe")
      endif()
    endforeach()
  else()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink "${EXUBERANT_CTAGS}"
              "$<TARGET_FILE_DIR:${target}>/ctags"
      COMMAND ${CMAKE_COMMAND} -E create_symlink "${UNIVERSAL_CTAGS}"
              "$<TARGET_FILE_DIR:${target}>/uctags")
  endif()
endfunction()
