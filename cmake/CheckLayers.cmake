# The layer check: fails when a source of platform/ or game/ includes a header of a layer that
# its own layer does not build on, or when the layers as configured and the order written in
# docs/architecture.md disagree. Runs at configure time, as a build step whenever a source
# changes, and as the test `layering`.
#
#   cmake -DSOURCE_DIR=<checkout> -DTABLE=<build>/layers.cmake [-DSTAMP=<file>] -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

set(doc ${SOURCE_DIR}/docs/architecture.md)
include(${TABLE})
include(${CMAKE_CURRENT_LIST_DIR}/LayerOf.cmake)

# --- the order of the doc: "platform order: a < b < ..." and "game order: ..." -----------------
file(STRINGS ${doc} order_lines REGEX "^ *(platform|game) order: ")
set(order "")
foreach(line ${order_lines})
  string(REGEX MATCH "^ *(platform|game) order: (.*)$" _ "${line}")
  set(part ${CMAKE_MATCH_1})
  string(REPLACE "<" ";" names "${CMAKE_MATCH_2}")
  foreach(name ${names})
    string(STRIP "${name}" name)
    list(APPEND order ${part}/${name})
  endforeach()
endforeach()
if(NOT order)
  message(FATAL_ERROR "${doc}: no lines \"platform order: ...\" and \"game order: ...\" giving the layers")
endif()

set(problems "")
foreach(unit ${order})
  if(NOT unit IN_LIST RAGBOX_LAYERS)
    list(APPEND problems "${doc}: layer ${unit} is in the order but the build has no such layer")
  endif()
endforeach()
foreach(unit ${RAGBOX_LAYERS})
  if(NOT unit IN_LIST order)
    list(APPEND problems "${doc}: the build has layer ${unit}, which the order leaves out")
  endif()
endforeach()

# --- each layer builds only on layers below it ---------------------------------------------------
foreach(unit ${RAGBOX_LAYERS})
  list(FIND order ${unit} rank)
  foreach(dependency ${RAGBOX_LAYER_DEPENDS_${unit}})
    list(FIND order ${dependency} dependency_rank)
    if(dependency STREQUAL "platform" AND unit MATCHES "^game/")
      continue()
    endif()
    if(rank GREATER_EQUAL 0 AND (dependency_rank LESS 0 OR dependency_rank GREATER_EQUAL rank))
      list(APPEND problems "layer ${unit} builds on ${dependency}, which is not below it in ${doc}")
    endif()
  endforeach()
endforeach()

# What each layer may include: itself and every layer it builds on, directly or through others.
# A family of the game that names "platform" builds on every layer of the engine but the
# program's window and main loop (app).
set(RAGBOX_LAYER_DEPENDS_platform ${RAGBOX_LAYERS})
list(FILTER RAGBOX_LAYER_DEPENDS_platform INCLUDE REGEX "^platform/")
list(REMOVE_ITEM RAGBOX_LAYER_DEPENDS_platform platform/app)
foreach(unit ${RAGBOX_LAYERS})
  set(reach ${unit})
  set(pending ${RAGBOX_LAYER_DEPENDS_${unit}})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND pending ${RAGBOX_LAYER_DEPENDS_${next}})
    endif()
  endwhile()
  set(reach_${unit} ${reach})
endforeach()


# --- every include of a project header stays within the including layer's reach -----------------
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp ${SOURCE_DIR}/platform/*.inl
  ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp ${SOURCE_DIR}/game/*.inl)
foreach(source ${sources})
  ragbox_layer_of(${source} unit ${RAGBOX_LAYERS})
  if(NOT unit)
    continue()  # game/GameTypes.*: the registration of every family, above them all
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(platform|game)/")
  foreach(include ${includes})
    string(REGEX MATCH "\"([^\"]+)\"" _ "${include}")
    set(header ${CMAKE_MATCH_1})
    ragbox_layer_of(${header} header_unit ${RAGBOX_LAYERS})
    if(header_unit AND header_unit IN_LIST reach_${unit})
      continue()
    endif()
    if(NOT header_unit AND header MATCHES "^game/")
      set(header_unit "game")
    endif()
    # Only the rare offender pays for finding its line.
    file(READ ${SOURCE_DIR}/${source} content)
    string(FIND "${content}" "${include}" offset)
    string(SUBSTRING "${content}" 0 ${offset} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks line)
    math(EXPR line "${line} + 1")
    list(JOIN RAGBOX_LAYER_DEPENDS_${unit} ", " builds_on)
    list(APPEND problems
      "${source}:${line}: includes ${header} of layer ${header_unit}, which layer ${unit} does not build on (it builds on: ${builds_on}), see the layer order in docs/architecture.md")
  endforeach()
endforeach()

if(problems)
  # One unwrapped line per problem, so that editors and people can jump to the place.
  foreach(problem ${problems})
    message(NOTICE "${problem}")
  endforeach()
  list(LENGTH problems count)
  message(FATAL_ERROR "layer check failed: ${count} problem(s) above")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
