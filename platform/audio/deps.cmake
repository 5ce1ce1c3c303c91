# Audio: SDL2 for the output device, kissfft (float build) for the listener's spectrum.
# pkg-config's imported targets carry their include folders as SYSTEM, so the libraries'
# headers never trip -Werror.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(KISSFFT REQUIRED IMPORTED_TARGET GLOBAL kissfft-float)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::SDL2 PkgConfig::KISSFFT)
