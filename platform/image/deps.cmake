# The image codec compiles stb_image's decoder from its header into one translation unit of
# ours (StbImageCodec.cpp), so the decoder is built with our flags and sanitizers and seen by
# the fuzzer; only the header's folder is needed, not Debian's prebuilt libstb.
pkg_check_modules(RAGBOX_IMAGE_STB REQUIRED IMPORTED_TARGET GLOBAL stb)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::RAGBOX_IMAGE_STB)
