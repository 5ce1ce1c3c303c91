// In the browser every renderer shader is compiled as GLSL ES 3.00: the desktop version line
// gives way to the ES prelude, and the body is kept byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/gl/GlWebShaderPrelude.h"

namespace ragbox {
namespace {

TEST(GlWebShaderPreludeTest, ReplacesTheDesktopVersionLineAndKeepsTheBody) {
    const std::string body =
        "in vec3 aPosition;\nvoid main() { gl_Position = vec4(aPosition, 1.0); }\n";
    const std::string adapted =
        GlWebShaderPrelude::adapt((std::string("#version 330 core\n") + body).c_str());
    EXPECT_EQ(adapted, std::string(GlWebShaderPrelude::kEsPrelude) + body);
    EXPECT_EQ(adapted.rfind("#version 300 es\n", 0), 0u);
    EXPECT_EQ(adapted.find("330"), std::string::npos);
}

TEST(GlWebShaderPreludeTest, LeavesOtherSourcesAlone) {
    for (const char* source :
         {"#version 300 es\nvoid main() {}\n", "void main() {}\n", "", "#version 330\n"}) {
        EXPECT_EQ(GlWebShaderPrelude::adapt(source), source);
    }
}

}  // namespace
}  // namespace ragbox
