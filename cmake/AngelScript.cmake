# Provides the imported targets AngelScript::angelscript (the engine) and
# AngelScript::addons (Debian's add-on library: std::string, array, dictionary, script
# builder, helpers, ...). Both builds lay the headers out as Debian does, so a host
# writes #include <angelscript.h> and #include <angelscript/scriptstdstring.h> for either.
# A cross build points ANGELSCRIPT_ROOT at a prefix that scripts/build-windows-deps.sh
# --engine built (upstream's way: no namespace); a native build takes Debian's libraries,
# which are compiled inside namespace AngelScript, so their users compile with
# AS_USE_NAMESPACE (the target carries it) and bring the names in themselves.
if(TARGET AngelScript::angelscript)
  return()
endif()
set(ANGELSCRIPT_ROOT "" CACHE PATH "Prefix of an AngelScript built for the target (cross builds)")
if(ANGELSCRIPT_ROOT)
  set(angelscript_search PATHS "${ANGELSCRIPT_ROOT}" PATH_SUFFIXES include lib
      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  set(angelscript_missing "AngelScript not found under ${ANGELSCRIPT_ROOT}")
  set(angelscript_definitions "")
elseif(CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "A cross build needs ANGELSCRIPT_ROOT: see scripts/build-windows-deps.sh")
else()
  set(angelscript_search "")
  set(angelscript_missing "AngelScript not found: install the Debian package angelscript-dev")
  set(angelscript_definitions AS_USE_NAMESPACE)
endif()
find_path(ANGELSCRIPT_INCLUDE_DIR angelscript.h ${angelscript_search})
find_library(ANGELSCRIPT_LIBRARY angelscript ${angelscript_search})
find_library(ANGELSCRIPT_ADDON_LIBRARY angelscript-addon ${angelscript_search})
if(NOT ANGELSCRIPT_INCLUDE_DIR OR NOT ANGELSCRIPT_LIBRARY OR NOT ANGELSCRIPT_ADDON_LIBRARY)
  message(FATAL_ERROR "${angelscript_missing}")
endif()

add_library(AngelScript::angelscript UNKNOWN IMPORTED)
set_target_properties(AngelScript::angelscript PROPERTIES
  IMPORTED_LOCATION "${ANGELSCRIPT_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${ANGELSCRIPT_INCLUDE_DIR}"
  INTERFACE_COMPILE_DEFINITIONS "${angelscript_definitions}")
add_library(AngelScript::addons UNKNOWN IMPORTED)
set_target_properties(AngelScript::addons PROPERTIES
  IMPORTED_LOCATION "${ANGELSCRIPT_ADDON_LIBRARY}"
  INTERFACE_LINK_LIBRARIES AngelScript::angelscript)
