# The program in layers: each folder of the core is one library, and each folder builds
# on the folders named after it here, never on one above. Linking (tolvane_layer_library)
# and the include check (CheckIncludeLayers.cmake) both read this one table.
set(TOLVANE_LAYERS
    "process:"
    "tree:process"
    "cpp:process"
    "classic:tree process"
    "as2:cpp tree process"
    "session:classic as2"
    "resources:"
    "app/layout:resources"
    "app/cli:session"
    "app/qt:session app/layout resources"
    "app/win32:session app/layout resources")

# The folders |layer| names as its own foundations, in |out|.
function(tolvane_layer_uses layer out)
  foreach(entry ${TOLVANE_LAYERS})
    string(REGEX REPLACE ":.*" "" name "${entry}")
    if(name STREQUAL layer)
      string(REGEX REPLACE "^[^:]*:" "" uses "${entry}")
      separate_arguments(uses UNIX_COMMAND "${uses}")
      set(${out} ${uses} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${layer} is no layer of cmake/Layers.cmake")
endfunction()

# The folders |layer| may include from: its own and, through each foundation, every folder
# below it.
function(tolvane_layer_reach layer out)
  set(reach ${layer})
  set(pending ${layer})
  while(pending)
    list(POP_FRONT pending current)
    tolvane_layer_uses(${current} uses)
    foreach(used ${uses})
      if(NOT used IN_LIST reach)
        list(APPEND reach ${used})
        list(APPEND pending ${used})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# The library of the core folder |layer|, tolvane_<layer>, built from the sources given
# and linked to the folders it builds on.
function(tolvane_layer_library layer)
  add_library(tolvane_${layer} STATIC ${ARGN})
  target_include_directories(tolvane_${layer} PUBLIC ${PROJECT_SOURCE_DIR})
  tolvane_layer_uses(${layer} uses)
  foreach(used ${uses})
    target_link_libraries(tolvane_${layer} PUBLIC tolvane_${used})
  endforeach()
endfunction()
