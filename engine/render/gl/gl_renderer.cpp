#include "engine/render/gl/gl_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_stream.h"
#include "engine/render/gl/glyph_atlas.h"
#include "engine/render/gl/service_overlays.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/ui_batch.h"
#include "engine/world/world.h"

namespace engine {

namespace {

constexpr Colour kFadeColour{0.02f, 0.02f, 0.04f, 1};

void setVec3(const GlProgram& p, const char* name, const Vec3& v) { glUniform3f(p.uniform(name), v.x, v.y, v.z); }
void setMat4(const GlProgram& p, const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

std::unique_ptr<GlStream> sceneStream() {
    return std::make_unique<GlStream>(sizeof(SceneVertex), std::initializer_list<VertexAttribute>{
        {0, 3, GL_FLOAT, false, offsetof(SceneVertex, position)},
        {1, 3, GL_FLOAT, false, offsetof(SceneVertex, normal)},
        {2, 4, GL_UNSIGNED_BYTE, true, offsetof(SceneVertex, colour)}});
}

std::unique_ptr<GlStream> shadowStream() {
    return std::make_unique<GlStream>(sizeof(ShadowVertex), std::initializer_list<VertexAttribute>{
        {0, 3, GL_FLOAT, false, offsetof(ShadowVertex, position)},
        {1, 3, GL_FLOAT, false, offsetof(ShadowVertex, shape)}});
}

std::unique_ptr<GlStream> uiStream() {
    return std::make_unique<GlStream>(sizeof(UiVertex), std::initializer_list<VertexAttribute>{
        {0, 2, GL_FLOAT, false, offsetof(UiVertex, position)},
        {1, 2, GL_FLOAT, false, offsetof(UiVertex, uv)},
        {2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, colour)},
        {3, 2, GL_FLOAT, false, offsetof(UiVertex, local)},
        {4, 4, GL_FLOAT, false, offsetof(UiVertex, shape)},
        {5, 2, GL_FLOAT, false, offsetof(UiVertex, params)}});
}

Vec3 rgb(const Colour& c) { return {c.r, c.g, c.b}; }

}  // namespace

GlRenderer::GlRenderer(RendererSettings settings) : settings_(std::move(settings)), gatherer_(primitives_) {
    sceneProgram_ = std::make_unique<GlProgram>("scene", shaders::kSceneVertex, shaders::kSceneFragment);
    skyProgram_ = std::make_unique<GlProgram>("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    shadowProgram_ = std::make_unique<GlProgram>("shadow", shaders::kShadowVertex, shaders::kShadowFragment);
    uiProgram_ = std::make_unique<GlProgram>("ui", shaders::kUiVertex, shaders::kUiFragment);
    opaqueStream_ = sceneStream();
    transparentStream_ = sceneStream();
    shadowStream_ = shadowStream();
    uiStream_ = uiStream();
    glGenVertexArrays(1, &emptyVertexArray_);
    fonts_ = std::make_unique<FontLibrary>(settings_.fonts);
    atlas_ = std::make_unique<GlyphAtlas>();
    uiBatch_ = std::make_unique<UiBatch>();
    painter_ = std::make_unique<UiPainter>(*fonts_, *atlas_, *uiBatch_);
}

GlRenderer::~GlRenderer() { glDeleteVertexArrays(1, &emptyVertexArray_); }

std::string GlRenderer::contextDescription() {
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

void GlRenderer::draw(World& world, Vec2 size) {
    facts_ = FrameFacts{};
    facts_.windowSize = size;
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const CameraView view = cameraViewFor(world, size);
    const SkyLook look = skyLookFor(world.renderSettings().skybox);
    facts_.camera = view;
    facts_.sky = skyBands(look, world.renderSettings());
    drawScene(world, view, look);
    drawUi(world, size);
}

// Drawn after the opaque scene at the far plane, so only pixels the scene
// left empty run the gradient (the renderer is often fill-bound).
void GlRenderer::drawSky(const CameraView& view, const SkyBands& bands) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const GlProgram& p = *skyProgram_;
    p.use();
    setMat4(p, "u_inverseViewProjection", glm::inverse(view.viewProjection));
    setVec3(p, "u_cameraPosition", view.position);
    setVec3(p, "u_zenith", bands.zenith);
    setVec3(p, "u_horizon", bands.horizon);
    setVec3(p, "u_below", bands.below);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++facts_.drawCalls;
}

void GlRenderer::drawScene(World& world, const CameraView& view, const SkyLook& look) {
    gatherer_.gather(world, scene_);
    facts_.models = scene_.models;
    facts_.meshCount = scene_.meshCount;
    facts_.sceneVertices = scene_.opaque.size() + scene_.transparent.size();
    const RenderSettings& settings = world.renderSettings();

    const GlProgram& p = *sceneProgram_;
    p.use();
    setMat4(p, "u_viewProjection", view.viewProjection);
    setVec3(p, "u_lightDirection", look.lightDirection);
    setVec3(p, "u_lightColour", look.sunColour);
    setVec3(p, "u_skyAmbient", look.skyAmbient);
    setVec3(p, "u_groundAmbient", look.groundAmbient);
    setVec3(p, "u_cameraPosition", view.position);
    setVec3(p, "u_fogColour", rgb(settings.fogColour));
    glUniform2f(p.uniform("u_fogRange"), settings_.fogStart, settings_.fogEnd);
    glUniform1f(p.uniform("u_fogOn"), settings.fog ? 1.0f : 0.0f);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Triangles face out counter-clockwise in the engine's left-handed
    // space, which the screen sees clockwise.
    glFrontFace(GL_CW);
    facts_.drawCalls += opaqueStream_->draw(scene_.opaque);
    drawSky(view, facts_.sky);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2, -2);
    shadowProgram_->use();
    setMat4(*shadowProgram_, "u_viewProjection", view.viewProjection);
    facts_.drawCalls += shadowStream_->draw(scene_.shadows.build());
    glDisable(GL_POLYGON_OFFSET_FILL);

    p.use();
    glEnable(GL_CULL_FACE);
    facts_.drawCalls += transparentStream_->draw(scene_.transparent);
    glDepthMask(GL_TRUE);
}

void GlRenderer::paintUi(World& world, Vec2 size) {
    uiBatch_->clear();
    facts_.texts.clear();
    UiPainter& painter = *painter_;
    painter.begin(size);
    painter.paintWorldUi(world, &facts_.texts);
    if (pointerStick_) painter.paintStick(*pointerStick_);
    if (const float fade = world.fader().opacity(); fade > 0) {
        Colour c = kFadeColour;
        c.a = fade;
        painter.cover(c);
    }
    paintReviewDialog(world, painter);
    paintShownAdvert(world, painter);
    if (!notice_.empty()) facts_.texts.push_back(paintNotice(notice_, painter));
}

void GlRenderer::drawUi(World& world, Vec2 size) {
    paintUi(world, size);
    if (painter_->needsRepaint()) {
        // The atlas filled up: start it afresh and lay this frame's text out again.
        atlas_->clear();
        atlas_->resetFilledUp();
        paintUi(world, size);
        atlas_->resetFilledUp();
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    const GlProgram& p = *uiProgram_;
    p.use();
    glUniform2f(p.uniform("u_viewport"), size.x, size.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_->texture());
    glUniform1i(p.uniform("u_atlas"), 0);
    facts_.uiVertices = uiBatch_->vertices().size();
    facts_.drawCalls += uiStream_->draw(uiBatch_->vertices());
    glDisable(GL_BLEND);
}

}  // namespace engine
