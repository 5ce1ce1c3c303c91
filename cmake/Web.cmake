# The web build (WebAssembly + WebGL 2, emscripten's toolchain; the `web` preset). Included by
# the top-level CMakeLists.txt right after project(); does nothing for any other compiler.
#
# The game and the engine layer compile unchanged; what differs is
# - where the libraries come from: scripts/web-deps builds them from Debian's source packages
#   into build/web-deps/prefix, with pkg-config files under the names the desktop looks up;
# - a few backends: the desktop's window, frame loop, download and browser-link files give way to
#   their browser counterparts (platform/**/*Web.cpp, *Fetch.cpp), which compile only here;
# - the executable: a JavaScript loader, the WebAssembly module and the packed assets, which
#   web/index.html starts.
if(NOT EMSCRIPTEN)
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/WebPackages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/WebTargets.cmake)

# C++ exceptions carry bad content (scenes, templates) to the one clear message, as on the
# desktop; emscripten turns them off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# clang 14 warns that it will drop <experimental/coroutine>, which is all this libc++ has.
add_compile_options(-Wno-deprecated-experimental-coroutine)

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL ragbox_web_finish_targets)
