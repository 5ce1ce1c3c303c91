#include "platform/render/gl/GlPostPass.h"

#include "platform/render/gl/GlDriverCall.h"
#include "platform/render/gl/GlShaders.h"

namespace ragbox {

GlPostPass::GlPostPass() : program_("post", shaders::postVertex().c_str(), shaders::postFragment().c_str()) {
    glGenVertexArrays(1, &vertexArray_);
}

GlPostPass::~GlPostPass() { glDeleteVertexArrays(1, &vertexArray_); }

void GlPostPass::draw(GLuint image, int imageWidth, int imageHeight, bool fxaa) {
    program_.use();
    program_.set("uImage", 0);
    program_.set("uTexel", Vector2(1.0f / float(imageWidth), 1.0f / float(imageHeight)));
    program_.set("uFxaa", fxaa ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, image);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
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
