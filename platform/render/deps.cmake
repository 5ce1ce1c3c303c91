# The render layer: SDL2 windows and GL contexts, GL 3.3 core through libepoxy, Dear ImGui
# with its SDL2 and OpenGL3 back ends (built into libimgui), stb for image decode and PNG
# write. Imported targets give their include folders as SYSTEM.
pkg_check_modules(RENDER_SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(RENDER_EPOXY REQUIRED IMPORTED_TARGET GLOBAL epoxy)
pkg_check_modules(RENDER_IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
pkg_check_modules(RENDER_STB REQUIRED IMPORTED_TARGET GLOBAL stb)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::RENDER_SDL2 PkgConfig::RENDER_EPOXY
  PkgConfig::RENDER_IMGUI PkgConfig::RENDER_STB)
