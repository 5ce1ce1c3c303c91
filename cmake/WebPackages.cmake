# The web build's libraries, as the shared CMake asks for them (pkg-config names and
# find_package), all from build/web-deps/prefix (scripts/web-deps). The host's /usr/include is
# never put on the compiler's path: its C library headers would shadow emscripten's.
set(RAGBOX_WEB_PREFIX "$ENV{RAGBOX_WEB_PREFIX}" CACHE PATH "Libraries built for the web by scripts/web-deps")
if(NOT RAGBOX_WEB_PREFIX)
  set(RAGBOX_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "" FORCE)
endif()
if(NOT EXISTS "${RAGBOX_WEB_PREFIX}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "${RAGBOX_WEB_PREFIX} holds no web libraries: run scripts/web-deps first")
endif()

# Paths inside a find root are taken as they are; pkg-config sees only the web libraries.
list(APPEND CMAKE_FIND_ROOT_PATH "${RAGBOX_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${RAGBOX_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Header-only packages: scripts/web-deps links their headers into the prefix; these package
# files give the targets the desktop's package files give.
set(RAGBOX_WEB_PACKAGES "${PROJECT_BINARY_DIR}/web-packages")

function(ragbox_web_header_package name target)
  file(WRITE "${RAGBOX_WEB_PACKAGES}/${name}/${name}Config.cmake"
    "if(NOT TARGET ${target})\n"
    "  add_library(${target} INTERFACE IMPORTED)\n"
    "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${RAGBOX_WEB_PREFIX}/include\")\n"
    "endif()\n")
  set(${name}_DIR "${RAGBOX_WEB_PACKAGES}/${name}" CACHE PATH "" FORCE)
endfunction()

ragbox_web_header_package(nlohmann_json nlohmann_json::nlohmann_json)
ragbox_web_header_package(glm glm::glm)
ragbox_web_header_package(CLI11 CLI11::CLI11)

# The web build builds the game only; the test targets exist so the shared CMake configures,
# and are never built for the browser (the browser test drives the game itself).
file(WRITE "${RAGBOX_WEB_PACKAGES}/GTest/GTestConfig.cmake"
  "foreach(t GTest::gtest GTest::gtest_main GTest::gmock GTest::gmock_main GTest::GTest GTest::Main)\n"
  "  if(NOT TARGET \${t})\n"
  "    add_library(\${t} INTERFACE IMPORTED)\n"
  "  endif()\n"
  "endforeach()\n")
set(GTest_DIR "${RAGBOX_WEB_PACKAGES}/GTest" CACHE PATH "" FORCE)
