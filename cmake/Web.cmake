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
# desktop; emscripten turns them off unless asked. WebAssembly's own exceptions cost nothing
# until one is thrown; emscripten's JavaScript emulation (js) sends every call that may unwind
# through a JavaScript wrapper, which made the sandbox's frame about 8 % slower and the
# WebAssembly 0.6 MB bigger (docs/web.md). The browsers the page is for (docs/web.md) have them.
set(RAGBOX_WEB_EXCEPTIONS wasm CACHE STRING
    "C++ exceptions in the web build: wasm (WebAssembly's own) or js (emscripten's emulation)")
set_property(CACHE RAGBOX_WEB_EXCEPTIONS PROPERTY STRINGS wasm js)
if(RAGBOX_WEB_EXCEPTIONS STREQUAL "wasm")
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
elseif(RAGBOX_WEB_EXCEPTIONS STREQUAL "js")
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
else()
  message(FATAL_ERROR "RAGBOX_WEB_EXCEPTIONS is ${RAGBOX_WEB_EXCEPTIONS}; give wasm or js")
endif()
# clang 14 warns that it will drop <experimental/coroutine>, which is all this libc++ has.
add_compile_options(-Wno-deprecated-experimental-coroutine)

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL ragbox_web_finish_targets)
