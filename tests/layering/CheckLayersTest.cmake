# Runs the layer check on small trees of its own: a clean one passes, and each kind of fault
# fails it with a message that names the place.
#
#   cmake -DCHECK_SCRIPT=<cmake/CheckLayers.cmake> -DWORK_DIR=<scratch folder> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")

# A tree with the layers math < core < render and the family bodies. `files` is a list of
# path=first-include pairs; `depends_render` is what render builds on.
function(make_tree root order_line files depends_render)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/docs/architecture.md "# layers\n\n```\n${order_line}\ngame order: bodies\n```\n")
  file(WRITE ${root}/layers.cmake
    "set(RAGBOX_LAYERS platform/math platform/core platform/render game/bodies)\n"
    "set(RAGBOX_LAYER_DEPENDS_platform/math )\n"
    "set(RAGBOX_LAYER_DEPENDS_platform/core platform/math)\n"
    "set(RAGBOX_LAYER_DEPENDS_platform/render ${depends_render})\n"
    "set(RAGBOX_LAYER_DEPENDS_game/bodies platform)\n")
  file(WRITE ${root}/platform/math/Types.h "#pragma once\n")
  file(WRITE ${root}/platform/render/Camera.h "#pragma once\n#include \"platform/core/Object.h\"\n")
  file(WRITE ${root}/game/bodies/Gib.h "#pragma once\n#include \"platform/render/Camera.h\"\n")
  foreach(entry ${files})
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 header)
    file(WRITE ${root}/${path} "// a comment; with a semicolon\n#include <vector>\n#include \"${header}\"\n")
  endforeach()
endfunction()

# Runs the check on `root`; `expected` is empty for a pass, else a text the failure must hold.
function(expect_check name root expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DTABLE=${root}/layers.cmake -P ${CHECK_SCRIPT}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      set(failures "${failures}\n${name}: expected a pass, got:\n${err}" PARENT_SCOPE)
    endif()
    return()
  endif()
  if(result EQUAL 0)
    set(failures "${failures}\n${name}: expected a failure holding '${expected}', got a pass" PARENT_SCOPE)
  else()
    string(FIND "${err}" "${expected}" at)
    if(at LESS 0)
      set(failures "${failures}\n${name}: the failure does not hold '${expected}':\n${err}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(order "platform order: math < core < render")
set(tree ${WORK_DIR}/tree)

make_tree(${tree} "${order}" "platform/core/Object.h=platform/math/Types.h" "platform/core")
expect_check("clean tree" ${tree} "")

make_tree(${tree} "${order}" "platform/core/Object.h=platform/render/Camera.h" "platform/core")
expect_check("core includes render" ${tree}
  "platform/core/Object.h:3: includes platform/render/Camera.h of layer platform/render")

# One fault is one problem, however its message reads.
expect_check("one problem counted once" ${tree} "layer check failed: 1 problem(s) above")

make_tree(${tree} "${order}" "platform/core/Object.cpp=game/bodies/Gib.h" "platform/core")
expect_check("the engine includes the game" ${tree} "platform/core/Object.cpp:3: includes game/bodies/Gib.h")

# render does not name math, but core does: math is within render's reach through core.
make_tree(${tree} "${order}" "platform/render/Light.h=platform/math/Types.h" "platform/core")
expect_check("through a layer below" ${tree} "")

# A layer that is below in the order but not named is out of reach all the same.
make_tree(${tree} "${order}" "platform/render/Light.h=platform/math/Types.h" "")
expect_check("a lower layer not built on" ${tree} "platform/render/Light.h:3: includes platform/math/Types.h")

make_tree(${tree} "platform order: math < render < core" "" "platform/core")
expect_check("builds on a layer above" ${tree} "layer platform/render builds on platform/core, which is not below it")

make_tree(${tree} "platform order: math < core" "" "platform/core")
expect_check("order without a layer" ${tree} "the build has layer platform/render, which the order leaves out")

make_tree(${tree} "platform order: math < core < render < web" "" "platform/core")
expect_check("order with a layer the build lacks" ${tree} "layer platform/web is in the order but the build has no such layer")

if(failures)
  message(FATAL_ERROR "layer check tests failed:${failures}")
endif()
