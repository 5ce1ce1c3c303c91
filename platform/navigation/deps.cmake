# Navigation meshes are built with Recast and walked with Detour. The Debian package ships no
# pkg-config file, so the libraries are found by name; the headers are marked SYSTEM.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
target_include_directories(${RAGBOX_LAYER_TARGET} SYSTEM PRIVATE ${RECAST_INCLUDE_DIR})
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY}
  ${RECAST_LIBRARY})
