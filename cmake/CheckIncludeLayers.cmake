cmake_minimum_required(VERSION 3.16)
# Fails when a source file of a layer includes a header of a folder its layer does not
# build on (cmake/Layers.cmake). Run as: cmake -DROOT=<source tree> -P CheckIncludeLayers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

set(layers)
foreach(entry ${TOLVANE_LAYERS})
  string(REGEX REPLACE ":.*" "" name "${entry}")
  list(APPEND layers ${name})
endforeach()

# The layer a path inside the tree belongs to: the longest layer folder it lies in.
function(layer_of path out)
  set(found "")
  foreach(layer ${layers})
    string(LENGTH "${layer}" length)
    string(LENGTH "${found}" foundLength)
    if(path MATCHES "^${layer}/" AND length GREATER foundLength)
      set(found ${layer})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer ${layers})
  tolvane_layer_reach(${layer} reach)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp
       ${ROOT}/${layer}/*.rc)
  foreach(source ${sources})
    layer_of(${source} own)
    if(NOT own STREQUAL layer)
      continue()  # a deeper layer's file, checked there
    endif()
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" included "${line}")
      layer_of(${included} target)
      if(target AND NOT target IN_LIST reach)
        list(APPEND violations "${source} includes ${included}: ${layer} does not build on ${target}")
      endif()
    endforeach()
  endforeach()
endforeach()

# One line each, unwrapped, so that a test can match it.
foreach(violation ${violations})
  message("${violation}")
endforeach()
list(LENGTH violations count)
if(count GREATER 0)
  message(FATAL_ERROR "${count} includes against the layers of cmake/Layers.cmake")
endif()
