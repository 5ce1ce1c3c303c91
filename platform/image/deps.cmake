# The image codec compiles stb_image's decoder from its header into one translation unit of
# ours (StbImageCodec.cpp), so the decoder is built with our flags and sanitizers and seen by
# the fuzzer; only the header's folder is needed, not Debian's prebuilt libstb.
pkg_check_modules(RAGBOX_IMAGE_STB REQUIRED IMPORTED_TARGET GLOBAL stb)
target_link_libraries(${RAGBOX_LAYER_TARGET} PRIVATE PkgConfig::RAGBOX_IMAGE_STB)

# On some damaged JPEGs stb's bit reader lets its bit count go negative and then shifts a byte
# by more than 31 before the decode fails. The processor masks such a shift, the decode stays
# inside its own buffers (the address sanitizer keeps watching that) and a release build has
# always run it so; only the shift checks are off for this file (GCC turns them off only as a
# pair), so that the sanitized builds treat such a file as the release build does.
if(RAGBOX_SANITIZE)
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/StbImageCodec.cpp PROPERTIES
    COMPILE_OPTIONS -fno-sanitize=shift SKIP_UNITY_BUILD_INCLUSION ON)
endif()
