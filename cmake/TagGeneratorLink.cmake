# The programs look for their tag generator in their own folder, so every executable
# that may run it gets one beside it: a link to Exuberant Ctags on Linux, a copy of the
# cross-built ctags.exe on Windows.
if(WIN32)
  set(TOLVANE_CTAGS_EXE "" CACHE FILEPATH "ctags.exe to place beside the Windows programs")
else()
  find_program(EXUBERANT_CTAGS NAMES ctags-exuberant exuberant-ctags)
  if(NOT EXUBERANT_CTAGS)
    message(FATAL_ERROR "Exuberant Ctags not found: install the Debian package exuberant-ctags")
  endif()
endif()

function(tolvane_place_tag_generator target)
  if(WIN32)
    if(TOLVANE_CTAGS_EXE)
      add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${TOLVANE_CTAGS_EXE}"
                "$<TARGET_FILE_DIR:${target}>/ctags.exe")
    endif()
  else()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E create_symlink "${EXUBERANT_CTAGS}"
              "$<TARGET_FILE_DIR:${target}>/ctags")
  endif()
endfunction()
