#pragma once
// Mesa's software driver compiles shader variants inside draw, clear and blit calls and
// loses a few bytes of each compile when it is unloaded at exit (SDL's video start-up and
// EGL surface creation do the same once). In sanitizer builds the leak checker is told to
// look away while such a driver call runs; no allocation of ours happens inside one.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ragbox {

class GlDriverCall {
public:
#if defined(__SANITIZE_ADDRESS__)
    GlDriverCall() { __lsan_disable(); }
    ~GlDriverCall() { __lsan_enable(); }
#else
    GlDriverCall() = default;
#endif
    GlDriverCall(const GlDriverCall&) = delete;
    GlDriverCall& operator=(const GlDriverCall&) = delete;
};

}  // namespace ragbox
