# One static library per layer of platform/ and per family of game/. A layer names the layers
# it builds on (DEPENDS) and links only those, so a header of any other layer is out of its
# reach; the layer check (cmake/CheckLayers.cmake) fails the build when a source includes one.
#
#   ragbox_layer(platform/navigation DEPENDS platform/physics)
#
# makes ragbox_navigation from platform/navigation/**.cpp (game/library/audio makes
# ragbox_game_library_audio) and includes the folder's deps.cmake, which finds the layer's
# own libraries and links them PRIVATE to ${RAGBOX_LAYER_TARGET}.

include(${CMAKE_CURRENT_LIST_DIR}/LayerOf.cmake)

# The target of a layer folder: platform/X -> ragbox_X, game/X/Y -> ragbox_game_X_Y.
function(ragbox_layer_target unit out)
  string(REGEX REPLACE "^platform/" "" name "${unit}")
  string(REPLACE "/" "_" name "${name}")
  set(${out} ragbox_${name} PARENT_SCOPE)
endfunction()

function(ragbox_layer unit)
  cmake_parse_arguments(LAYER "" "" "DEPENDS" ${ARGN})
  ragbox_layer_target(${unit} target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${unit}/*.cpp)
  if(unit MATCHES "^game/[^/]+$")
    # A family's folder may hold the library families' folders (game/library/*); those are
    # layers of their own.
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${unit}/library/")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(dependency ${LAYER_DEPENDS})
    ragbox_layer_target(${dependency} dependency_target)
    target_link_libraries(${target} PUBLIC ${dependency_target})
  endforeach()
  ragbox_precompile(${unit} ${target})
  set(RAGBOX_LAYER_TARGET ${target})
  if(EXISTS ${PROJECT_SOURCE_DIR}/${unit}/deps.cmake)
    include(${PROJECT_SOURCE_DIR}/${unit}/deps.cmake)
  endif()
  set_property(GLOBAL APPEND PROPERTY RAGBOX_LAYERS ${unit})
  set_property(GLOBAL PROPERTY RAGBOX_LAYER_DEPENDS_${unit} ${LAYER_DEPENDS})
endfunction()

# The headers nearly every source of a layer reads, parsed once instead of once per file: the
# standard library's containers, GLM and the JSON library (which the type registry's readers
# need in every file that describes a component). The core makes the precompiled header and
# every layer above reuses it (one file of about 130 MB in a debug build instead of one per
# layer), which needs the same compile options everywhere; see _REENTRANT in CMakeLists.txt.
set(RAGBOX_PRECOMPILED_STANDARD <algorithm> <functional> <memory> <optional> <string>
  <string_view> <unordered_map> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
function(ragbox_precompile unit target)
  if(NOT RAGBOX_PRECOMPILED_HEADERS OR unit STREQUAL "platform/math")
    return()
  endif()
  if(unit STREQUAL "platform/core")
    target_precompile_headers(${target} PRIVATE ${RAGBOX_PRECOMPILED_STANDARD} <nlohmann/json.hpp>)
  else()
    target_precompile_headers(${target} REUSE_FROM ragbox_core)
  endif()
endfunction()

# Writes what the layer check needs to know of the layers as configured: each layer and the
# layers it names. The order it checks against is read from docs/architecture.md.
function(ragbox_write_layer_table file)
  get_property(layers GLOBAL PROPERTY RAGBOX_LAYERS)
  set(text "set(RAGBOX_LAYERS ${layers})\n")
  foreach(unit ${layers})
    get_property(depends GLOBAL PROPERTY RAGBOX_LAYER_DEPENDS_${unit})
    string(APPEND text "set(RAGBOX_LAYER_DEPENDS_${unit} ${depends})\n")
  endforeach()
  file(WRITE ${file}.new "${text}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
endfunction()

# The targets a test program links: those of the layers its sources include, found from the
# sources themselves so that a test of one layer links that layer and what it stands on, and
# nothing above it. game/GameTypes.h brings the registration of the whole game.
function(ragbox_included_layer_targets out)
  get_property(layers GLOBAL PROPERTY RAGBOX_LAYERS)
  set(targets "")
  set(pending ${ARGN})
  set(seen "")
  while(pending)
    list(POP_FRONT pending source)
    get_filename_component(source ${source} ABSOLUTE)
    if(source IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${source})
    get_filename_component(source_dir ${source} DIRECTORY)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(include ${includes})
      string(REGEX MATCH "\"([^\"]+)\"" _ "${include}")
      set(header ${CMAKE_MATCH_1})
      if(header MATCHES "^tests/")
        # Another folder's fixture: what it includes counts too.
        list(APPEND pending ${PROJECT_SOURCE_DIR}/${header})
        continue()
      endif()
      if(NOT header MATCHES "^(platform|game)/")
        if(EXISTS ${source_dir}/${header})
          list(APPEND pending ${source_dir}/${header})  # a fixture beside or above the test
        endif()
        continue()
      endif()
      if(EXISTS ${PROJECT_SOURCE_DIR}/tests/${header})
        list(APPEND pending ${PROJECT_SOURCE_DIR}/tests/${header})  # a fixture named from tests/
      endif()
      if(header MATCHES "^game/[^/]+$")
        list(APPEND targets ragbox_game)
        continue()
      endif()
      ragbox_layer_of(${header} best ${layers})
      if(best)
        ragbox_layer_target(${best} target)
        list(APPEND targets ${target})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES targets)
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
