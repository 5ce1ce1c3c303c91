#pragma once
// Mesa's software driver compiles shader variants inside draw, clear and blit calls and
// loses a few bytes of each compile when it is unloaded at exit (SDL's video start-up and
// EGL surface creation do the same once). In sanitizer builds the leak checker is told to
// look away while such a driver call runs; no allocation of ours happens inside one.
// GCC names an ASan build with __SANITIZE_ADDRESS__, clang with __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define RAGBOX_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RAGBOX_LEAK_CHECKED 1
#endif
#endif
#if defined(RAGBOX_LEAK_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

namespace ragbox {

class GlDriverCall {
public:
#if defined(RAGBOX_LEAK_CHECKED)
    GlDriverCall() {
        __lsan_disable();
    }
    ~GlDriverCall() {
        __lsan_enable();
    }
#else
    // User-provided, so that a guard object is not an "unused variable" to the compiler.
    GlDriverCall() {}
#endif
    GlDriverCall(const GlDriverCall&) = delete;
    GlDriverCall& operator=(const GlDriverCall&) = delete;
};

}  // namespace ragbox
