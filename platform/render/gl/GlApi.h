#pragma once
// The OpenGL entry points: libepoxy's loader on the desktop (GL 3.3 core), emscripten's
// OpenGL ES 3.0 header in the browser (WebGL 2, whose functions need no loader).
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
