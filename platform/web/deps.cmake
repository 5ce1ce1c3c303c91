# Downloads go through libcurl (7.85 or newer, for the protocol allow-lists by name) and are
# decoded with stb_image; the imported targets keep both headers SYSTEM under -Werror.
pkg_check_modules(RAGBOX_WEB_CURL REQUIRED IMPORTED_TARGET GLOBAL libcurl>=7.85)
pkg_check_modules(RAGBOX_WEB_STB REQUIRED IMPORTED_TARGET GLOBAL stb)
find_package(Threads REQUIRED)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::RAGBOX_WEB_CURL
  PkgConfig::RAGBOX_WEB_STB Threads::Threads)
