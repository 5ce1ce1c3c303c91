# The UI paints its draw list through Dear ImGui. The prefix is our own so that another
# folder looking up the same package cannot collide with this imported target.
pkg_check_modules(RAGBOX_UI_IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::RAGBOX_UI_IMGUI)
