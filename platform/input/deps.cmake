# The input devices: SDL2 events (keyboard, mouse, game controllers, touch) and the on-screen
# touch controls drawn with Dear ImGui. The prefixes are our own so that another folder
# looking up the same packages cannot collide with these imported targets.
pkg_check_modules(RAGBOX_INPUT_SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(RAGBOX_INPUT_IMGUI REQUIRED IMPORTED_TARGET imgui)
target_link_libraries(ragbox_platform PUBLIC PkgConfig::RAGBOX_INPUT_SDL2 PkgConfig::RAGBOX_INPUT_IMGUI)
