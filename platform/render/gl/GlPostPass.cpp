/*
 * Samples an image over the bound framebuffer with a single triangle, through a plain copy or an
 * FXAA program, once the caller has bound the target and set its viewport.
 */
#include "platform/render/gl/GlPostPass.h"

#include "platform/render/gl/GlDriverCall.h"
#include "platform/render/gl/GlShaders.h"

namespace ragbox {

GlPostPass::GlPostPass()
    : copy_("copy", shaders::postVertex().c_str(), shaders::copyFragment().c_str()),
      fxaa_("fxaa", shaders::postVertex().c_str(), shaders::fxaaFragment().c_str()) {
    glGenVertexArrays(1, &vertexArray_);
}

GlPostPass::~GlPostPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlPostPass::draw(GLuint image, int imageWidth, int imageHeight, bool fxaa) {
    GlProgram& program = fxaa ? fxaa_ : copy_;
    program.use();
    program.set("uImage", 0);
    program.set("uTexel", Vector2(1.0f / float(imageWidth), 1.0f / float(imageHeight)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, image);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // No attributes are set up in this vertex array, so the vertex shader has to make the corners
    // without vertex data; a core profile still needs one bound to draw.
    glBindVertexArray(vertexArray_);
    {
        GlDriverCall draw;
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace ragbox
