#pragma once
// WebGL 2 speaks GLSL ES 3.00, the desktop GLSL 3.30 core: the renderer's shaders are written
// once for 3.30 and, in the browser, get the ES version line and default precisions in its
// place. ES has no default precision for floats in fragment shaders nor for shadow samplers.
#include <string>

namespace ragbox {

class GlWebShaderPrelude {
public:
    /// The first line every renderer shader starts with.
    static constexpr const char* kDesktopVersion = "#version 330 core\n";
    /// What takes its place for WebGL 2.
    static constexpr const char* kEsPrelude =
        "#version 300 es\n"
        "precision highp float;\n"
        "precision highp int;\n"
        "precision highp sampler2D;\n"
        "precision highp sampler2DShadow;\n";

    /// `source` with its desktop version line replaced by the ES prelude; a shader without
    /// that line is returned as it is (a malformed one then fails to compile, with its log).
    static std::string adapt(const char* source);
};

}  // namespace ragbox
