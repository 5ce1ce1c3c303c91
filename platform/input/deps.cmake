# The input devices: SDL2 events (keyboard, mouse, game controllers, touch) and the on-screen
# touch controls drawn with Dear ImGui. The prefixes are our own so that another folder
# looking up the same packages cannot collide with these imported targets.
pkg_check_modules(RAGBOX_INPUT_SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(RAGBOX_INPUT_IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::RAGBOX_INPUT_SDL2
  PkgConfig::RAGBOX_INPUT_IMGUI)
