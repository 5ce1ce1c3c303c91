/*
 * Draws the frame and reads it back. drawFrame() sizes the targets from the quality level, gathers
 * lighting and renders the sun's shadow map once, then draws the cameras one after another into
 * the shared scene target, resolves it and passes it through the post pass into the output image.
 * Lighting, shadow fit and statistics are members that earlier steps fill and later ones read, so
 * the order of calls matters. Thumbnails use the same caches and lit programs but a temporary
 * framebuffer.
 */
#include "platform/render/gl/GlRenderer.h"

#include <stb_image_write.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderModule.h"
#include "platform/render/ThumbnailStudio.h"
#include "platform/render/gl/GlDriverCall.h"

namespace ragbox {
namespace {

// Caches drop the GL copies of destroyed meshes and textures this often.
constexpr uint64_t kSweepInterval = 120;

}  // namespace

GlRenderer::GlRenderer(RenderModule& scene)
    : scene_(scene), quality_(scene.engine().services().get<QualitySettings>()) {
    // Depth testing and culling are the resting state; code that turns them off, such as the
    // shadow pass, turns them on again.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Front faces wind clockwise seen from outside, and stay clockwise on screen: the Z flip
    // into camera space undoes the mirror of the left-handed world.
    glFrontFace(GL_CW);
    // The callback captures this, so the destructor has to replace it before the renderer is gone.
    scene_.engine().services().get<ThumbnailStudio>().setDrawer(
        [this](const std::vector<Renderer*>& renderers, const Matrix4& viewProjection,
               const Vector3& eye,
               int size) { return drawThumbnail(renderers, viewProjection, eye, size); });
}

GlRenderer::~GlRenderer() {
    scene_.engine().services().get<ThumbnailStudio>().setDrawer({});
}

// Only records the size. The buffers follow at the next drawFrame(), and until then readOutput()
// still returns the old image at its old size. The minimum of 1 covers a window that reports zero.
void GlRenderer::setOutputSize(int width, int height) {
    outputWidth_ = std::max(width, 1);
    outputHeight_ = std::max(height, 1);
}

void GlRenderer::render() {
    // The flag holds back the render step alone; a direct call to drawFrame() draws regardless.
    if (drawing_) drawFrame();
}

void GlRenderer::applyQuality() {
    const QualityLevel& q = quality_.current();
    // FXAA and multisampling exclude each other: a level with both set gets FXAA and 0 samples.
    targets_.ensure(outputWidth_, outputHeight_, q.renderScale, q.fxaa ? 0 : q.msaaSamples);
    // Without shadows a 1-texel map stays bound, so the lit program always samples a
    // valid depth texture.
    targets_.ensureShadowMap(std::max(q.shadowResolution, 1));
    stats_ = {};
    stats_.shadowMapSize = q.shadowResolution > 0 ? targets_.shadowSize() : 0;
    stats_.msaaSamples = targets_.samples();
    stats_.fxaa = q.fxaa;
    stats_.sceneWidth = targets_.sceneWidth();
    stats_.sceneHeight = targets_.sceneHeight();
}

void GlRenderer::drawFrame() {
    // Comes before the scene framebuffer is bound, since a rebuild leaves framebuffer 0 bound.
    applyQuality();
    collector_.prepare(scene_.renderers());
    std::vector<Camera*> cameras = scene_.camerasInDrawingOrder();
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFramebuffer());
    glViewport(0, 0, targets_.sceneWidth(), targets_.sceneHeight());
    glClearColor(0, 0, 0, 1);
    {
        GlDriverCall clear;
        // Clears the whole target once, so it is black even when no camera draws. Cameras that
        // clear only depth, or nothing, build on this or on the picture of the camera before them.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Lighting and shadows are worked out once per frame, around the main camera or else the first
    // one in drawing order; the other cameras reuse them. With neither there is no camera to draw,
    // so the old lighting goes unread.
    Camera* lead = Camera::main(scene_.engine());
    if (!lead && !cameras.empty()) lead = cameras.front();
    if (lead) {
        lighting_ = GlFrameLighting::gather(scene_, lead->transform().position());
        drawShadows(*lead);
    }
    for (Camera* camera : cameras) drawCamera(*camera);
    // The post pass samples the single-sampled texture, which holds this frame's multisampled
    // picture only after the resolve.
    targets_.resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.outputFramebuffer());
    glViewport(0, 0, targets_.outputWidth(), targets_.outputHeight());
    postPass_.draw(targets_.sceneTexture(), targets_.sceneWidth(), targets_.sceneHeight(),
                   stats_.fxaa);
    // The post pass is one draw call.
    stats_.drawCalls += 1;
    stats_.cameras = int(cameras.size());
    stats_.triangles = meshPass_.takeTriangles();
    // Counts before testing, so the first sweep follows frame 120, not the first frame.
    if (++framesDrawn_ % kSweepInterval == 0) {
        meshes_.sweep();
        textures_.sweep();
    }
}

void GlRenderer::drawShadows(const Camera& camera) {
    const QualityLevel& q = quality_.current();
    // Kept for the whole frame, because setUpLitPrograms() reads it for each camera. On the early
    // return shadow_ keeps its old fit, and the lit programs are then selected with 0 lookups.
    shadowsOn_ = q.shadowResolution > 0 && lighting_.sunCastsShadows;
    if (!shadowsOn_) return;
    shadow_ = GlShadowFit::fit(camera, lighting_.toSun, q.shadowDistance, targets_.shadowSize());
    // The far limit of 1e30 means casters are not dropped for their distance.
    GlView sunView{Frustum(shadow_.viewProjection), LayerMask{}, shadow_.center, 1e30f};
    // An eight-sided outline strays from a round one by under a tenth of its radius, which is
    // less than a texel for casters up to about a dozen texels across.
    collector_.collectShadowCasters(sunView, 12 * shadow_.texel, casters_);
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.shadowFramebuffer());
    glViewport(0, 0, targets_.shadowSize(), targets_.shadowSize());
    {
        GlDriverCall clear;
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // With culling off, both sides of a surface write depth, so open or single-sided meshes cast
    // shadows whichever way they face the sun.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Adds twice the polygon's depth slope plus four of the smallest depth steps to the stored
    // depth, so that a lit surface does not shadow itself through rounding. Larger values would
    // detach shadows from their casters.
    glPolygonOffset(2.0f, 4.0f);
    meshPass_.depthProgram().use();
    meshPass_.depthProgram().set("uViewProjection", shadow_.viewProjection);
    stats_.drawCalls += meshPass_.drawDepth(casters_, meshes_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    // The cameras draw next and do not bind a target themselves, so the scene framebuffer and its
    // viewport are put back.
    glBindFramebuffer(GL_FRAMEBUFFER, targets_.sceneFramebuffer());
    glViewport(0, 0, targets_.sceneWidth(), targets_.sceneHeight());
}

void GlRenderer::clearFor(const Camera& camera) {
    GlDriverCall clear;
    switch (camera.clearFlags) {
        // Colour is left alone because drawCamera() draws the sky later. The Depth case clears the
        // same buffer but gets no sky, so earlier cameras stay visible behind it.
        case CameraClearFlags::Sky:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor: {
            Color c = camera.backgroundColor;
            // glClear ignores the viewport, so this replaces the picture of earlier cameras across
            // the whole target.
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

void GlRenderer::setUpLitPrograms(const Camera& camera) {
    setUpLitPrograms(camera.viewProjectionMatrix(), camera.transform().position(), shadowsOn_);
}

void GlRenderer::setUpLitPrograms(const Matrix4& viewProjection, const Vector3& eye, bool shadows) {
    GlLitPrograms& programs = meshPass_.litPrograms();
    // Chooses the program variants for this view; 0 lookups stands for no shadows, whatever the
    // quality level says.
    programs.select(shadows ? quality_.current().shadowLookups : 0, lighting_.pointCount > 0);
    // Uniforms belong to a program object, so each selected variant needs its own copy of the
    // view, shadow and light values.
    for (GlProgram* lit : programs.selected()) {
        lit->use();
        lit->set("uViewProjection", viewProjection);
        lit->set("uShadowMatrix", shadow_.textureMatrix);
        // One texel in texture coordinates: a 2048 map gives about 0.00049. The map is kept at 1
        // texel or more, so this does not divide by zero.
        lit->set("uShadowTexel", 1.0f / float(targets_.shadowSize()));
        lit->set("uShadowNormalOffset", 1.5f * shadow_.texel);
        // Has to match the texture unit bound below. Unit 0 is made active again afterwards, so
        // later texture binds do not replace the shadow map.
        lit->set("uShadowMap", 1);
        lighting_.apply(*lit, eye);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, targets_.shadowTexture());
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::drawCamera(Camera& camera) {
    scene_.setCurrentCamera(&camera);
    clearFor(camera);
    Vector3 eyePosition = camera.transform().position();
    GlView view{camera.frustum(), camera.cullingMask, eyePosition, quality_.current().drawDistance};
    collector_.collect(view, viewDraws_);
    setUpLitPrograms(camera);
    Matrix4 viewProjection = camera.viewProjectionMatrix();
    // Opaque meshes fill the depth buffer first. The sky follows them but precedes the see-through
    // meshes and particles, which blend with whatever colour is already there.
    stats_.drawCalls += meshPass_.drawLit(viewDraws_.opaque, meshes_, textures_);
    if (camera.clearFlags == CameraClearFlags::Sky) {
        skyPass_.draw(viewProjection, lighting_);
        stats_.drawCalls += 1;
    }
    stats_.drawCalls += meshPass_.drawLit(viewDraws_.decals, meshes_, textures_);
    stats_.drawCalls += meshPass_.drawLit(viewDraws_.transparent, meshes_, textures_);
    GlEye eye{viewProjection, eyePosition, camera.transform().right(), camera.transform().up()};
    int maxParticles = quality_.current().maxParticlesPerSystem;
    stats_.drawCalls +=
        particlePass_.draw(viewDraws_.particles, eye, lighting_, textures_, maxParticles);
    stats_.drawCalls += linePass_.draw(viewDraws_.lines, eye, lighting_);
}

// A framebuffer of its own, so the frame's targets (and their size) stay as they are; the
// frame's lighting is gathered again by the next frame.
std::vector<uint8_t> GlRenderer::drawThumbnail(const std::vector<Renderer*>& renderers,
                                               const Matrix4& viewProjection, const Vector3& eye,
                                               int size) {
    // The lit programs sample the shadow map even with shadows off; making it binds (and
    // then unbinds) a framebuffer of its own, so it comes before ours is bound.
    if (targets_.shadowSize() == 0) targets_.ensureShadowMap(1);
    GLuint framebuffer = 0, buffers[2] = {0, 0};
    {
        GlDriverCall make;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(2, buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size, size);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  buffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
        glViewport(0, 0, size, size);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Overwrites the frame's lighting, and setUpLitPrograms() reads it from the member, so it has
    // to be gathered before that call.
    lighting_ = GlFrameLighting::gather(scene_, eye);
    // A collector of its own leaves the lists prepared for the frame untouched.
    GlDrawCollector collector;
    collector.prepare(renderers);
    GlViewDraws draws;
    collector.collect(GlView{Frustum(viewProjection), LayerMask{}, eye, 1e6f}, draws);
    setUpLitPrograms(viewProjection, eye, false);
    std::vector<uint8_t> pixels(size_t(size) * size_t(size) * 4);
    {
        GlDriverCall draw;
        // Only opaque and see-through meshes are drawn; decals, particles, lines and sky do not
        // appear in a thumbnail.
        meshPass_.drawLit(draws.opaque, meshes_, textures_);
        meshPass_.drawLit(draws.transparent, meshes_, textures_);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Has to come before the framebuffer is unbound and its buffers deleted. The viewport
        // stays at thumbnail size, and drawFrame() sets its own.
        glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(2, buffers);
    }
    std::vector<uint8_t> flipped(pixels.size());
    const size_t row = size_t(size) * 4;
    // Turns GL's bottom-up rows around: at size 4 a row is 16 bytes, and output row 0 comes from
    // byte 48, the start of row 3.
    for (int y = 0; y < size; ++y)
        std::copy_n(&pixels[size_t(size - 1 - y) * row], row, &flipped[size_t(y) * row]);
    return flipped;
}

// Reads through the read binding alone, so the framebuffer bound for drawing stays as it was.
// Before the first frame both sizes are 0 and the result is empty.
std::vector<uint8_t> GlRenderer::readOutput() const {
    int w = targets_.outputWidth(), h = targets_.outputHeight();
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.outputFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    {
        GlDriverCall read;
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads bottom row first; images are stored top row first.
    std::vector<uint8_t> flipped(pixels.size());
    size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(&pixels[size_t(h - 1 - y) * row], row, &flipped[size_t(y) * row]);
    return flipped;
}

bool GlRenderer::saveScreenshot(const std::string& path, std::string& error) const {
    int w = targets_.outputWidth(), h = targets_.outputHeight();
    // Tests the size of the targets, not the requested size, which starts at 1280 x 720; the
    // targets stay at 0 until a frame has been prepared.
    if (w == 0 || h == 0) {
        error = path + ": nothing has been drawn yet";
        return false;
    }
    std::vector<uint8_t> pixels = readOutput();
    // The image is opaque whatever the UI left in the alpha channel.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // The last argument is the row stride in bytes, four per pixel without padding, which matches
    // the rows from readOutput().
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        error = path + ": cannot write the screenshot";
        return false;
    }
    return true;
}

}  // namespace ragbox
