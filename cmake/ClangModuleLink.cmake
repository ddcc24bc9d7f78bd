# The programs load the reader on libclang, a module of its own (cpp/CMakeLists.txt),
# from their own folder, as they run their tag generators, so every executable that
# may read with clang gets a link to it beside it. Without libclang 16 there is no
# module, and nothing to place.
function(tolvane_place_clang_module target)
  if(NOT TARGET Libclang::libclang)
    return()
  endif()
  add_dependencies(${target} tolvane_clang)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink "$<TARGET_FILE:tolvane_clang>"
            "$<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_NAME:tolvane_clang>")
endfunction()
