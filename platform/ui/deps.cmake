# The UI draws into the window's Dear ImGui frame. The prefix is our own so that another
# folder looking up the same package cannot collide with this imported target.
pkg_check_modules(RAGBOX_UI_IMGUI REQUIRED IMPORTED_TARGET imgui)
target_link_libraries(ragbox_platform PUBLIC PkgConfig::RAGBOX_UI_IMGUI)
