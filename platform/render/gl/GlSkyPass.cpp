/*
 * Draws the sky as one triangle at the far plane, taking its colours and sun from the frame's
 * lighting. Depth test, depth writes and culling are changed for the draw and then set to fixed
 * values, not to what the caller had.
 */
#include "platform/render/gl/GlSkyPass.h"

#include "platform/render/gl/GlDriverCall.h"
#include "platform/render/gl/GlFrameLighting.h"
#include "platform/render/gl/GlShaders.h"

namespace ragbox {

GlSkyPass::GlSkyPass()
    : program_("sky", shaders::skyVertex().c_str(), shaders::skyFragment().c_str()) {
    // The core profile refuses to draw without a bound vertex array, even one with no attributes.
    glGenVertexArrays(1, &vertexArray_);
}

GlSkyPass::~GlSkyPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlSkyPass::draw(const Matrix4& viewProjection, const GlFrameLighting& lighting) {
    program_.use();
    program_.set("uInverseViewProjection", glm::inverse(viewProjection));
    program_.set("uSkyTop", lighting.skyTop);
    program_.set("uSkyHorizon", lighting.skyHorizon);
    program_.set("uGround", lighting.ground);
    program_.set("uToSun", lighting.toSun);
    program_.set("uSunColor", lighting.sunColor);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    {
        GlDriverCall draw;
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

}  // namespace ragbox
