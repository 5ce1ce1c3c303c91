# The program's window and main loop: SDL2 and GL (through libepoxy) for the window, Dear
# ImGui for its frame, CLI11 for the command line. SDL is public because the window's header
# holds SDL types; only the program and its tests sit above this layer.
pkg_check_modules(RAGBOX_APP_SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(RAGBOX_APP_EPOXY REQUIRED IMPORTED_TARGET GLOBAL epoxy)
pkg_check_modules(RAGBOX_APP_IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
target_link_libraries(${RAGBOX_LAYER_TARGET} PUBLIC PkgConfig::RAGBOX_APP_SDL2)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::RAGBOX_APP_EPOXY
  PkgConfig::RAGBOX_APP_IMGUI CLI11::CLI11)
