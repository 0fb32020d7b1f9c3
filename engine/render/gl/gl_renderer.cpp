#include "engine/render/gl/gl_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/gl/internal/camera_view.h"
#include "engine/render/gl/internal/font_library.h"
#include "engine/render/gl/internal/gl_api.h"
#include "engine/render/gl/internal/gl_program.h"
#include "engine/render/gl/internal/gl_stream.h"
#include "engine/render/gl/internal/particle_drawer.h"
#include "engine/render/gl/internal/glyph_atlas.h"
#include "engine/render/gl/internal/portraits.h"
#include "engine/render/gl/internal/primitives.h"
#include "engine/render/gl/internal/scene_gather.h"
#include "engine/render/gl/internal/service_overlays.h"
#include "engine/render/gl/internal/shaders.h"
#include "engine/render/gl/internal/sky.h"
#include "engine/render/gl/internal/ui_batch.h"
#include "engine/render/gl/internal/ui_painter.h"
#include "engine/render/frame_source.h"
#include "engine/render/particles.h"
#include "engine/render/scene_looks.h"
#include "engine/ui/ui_model.h"

namespace engine {

namespace {

constexpr Colour kFadeColour{0.02f, 0.02f, 0.04f, 1};

// Blob shadows lie 0.03 above the ground; pulled this share of their
// distance toward the camera they stay over the ground and over what lies
// flat on it (the lines of a large wolf's magic circle), as a depth offset
// of two did, and darken only a sliver at the foot of what stands there.
constexpr float kShadowPull = 0.008f;

void setVec3(const GlProgram& p, const char* name, const Vec3& v) { glUniform3f(p.uniform(name), v.x, v.y, v.z); }
void setMat4(const GlProgram& p, const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

std::unique_ptr<GlStream> makeSceneStream() {
    return std::make_unique<GlStream>(sizeof(SceneVertex), std::initializer_list<VertexAttribute>{
        {0, 3, GL_FLOAT, false, offsetof(SceneVertex, position)},
        {1, 3, GL_FLOAT, false, offsetof(SceneVertex, normal)},
        {2, 4, GL_UNSIGNED_BYTE, true, offsetof(SceneVertex, colour)}});
}

std::unique_ptr<GlStream> makeUiStream() {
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

struct GlRenderer::Gpu {
    GlProgram sceneProgram{"scene", shaders::kSceneVertex, shaders::kSceneFragment};
    GlProgram uiProgram{"ui", shaders::kUiVertex, shaders::kUiFragment};
    std::unique_ptr<GlStream> opaqueStream = makeSceneStream();
    std::unique_ptr<GlStream> skyStream = makeSceneStream();
    std::unique_ptr<GlStream> transparentStream = makeSceneStream();
    std::unique_ptr<GlStream> particleStream = makeSceneStream();
    std::unique_ptr<GlStream> fadedStream = makeSceneStream();
    std::unique_ptr<GlStream> outlineStream = makeSceneStream();
    std::unique_ptr<GlStream> shadowStream = makeSceneStream();
    std::unique_ptr<GlStream> uiStream = makeUiStream();
    std::unique_ptr<GlStream> portraitStream = makeSceneStream();

    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
};

struct GlRenderer::Scene {
    PrimitiveSet primitives;
    SceneGatherer gatherer{primitives};
    SceneFrame frame;
    SceneBatch particles;
    IndexedBatch sky;
    Portraits portraits{primitives};
};

struct GlRenderer::Ui {
    FontLibrary fonts;
    GlyphAtlas atlas;
    UiBatch batch;
    UiPainter painter{fonts, atlas, batch};

    explicit Ui(const FontFiles& files) : fonts(files) {}
};

GlRenderer::GlRenderer(RendererSettings settings)
    : settings_(std::move(settings)),
      gpu_(std::make_unique<Gpu>()),
      scene_(std::make_unique<Scene>()),
      ui_(std::make_unique<Ui>(settings_.fonts)) {}

GlRenderer::~GlRenderer() = default;

std::string GlRenderer::contextDescription() {
    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

std::string GlRenderer::contextVersion() {
    const GLubyte* version = glGetString(GL_VERSION);
    return version ? std::string(reinterpret_cast<const char*>(version)) : std::string();
}

void GlRenderer::finish() { glFinish(); }

bool GlRenderer::groundBelow(const Vec3& from, Vec3& hit) const {
    return scene_->frame.shadows.groundBelow(from, nullptr, hit);
}

FramePixels GlRenderer::readFrame() const {
    FramePixels frame;
    frame.width = static_cast<int>(facts_.windowSize.x);
    frame.height = static_cast<int>(facts_.windowSize.y);
    const std::size_t row = static_cast<std::size_t>(frame.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(frame.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    frame.rgba.resize(bottomUp.size());
    for (int y = 0; y < frame.height; ++y)
        std::copy_n(bottomUp.data() + row * static_cast<std::size_t>(frame.height - 1 - y), row,
                    frame.rgba.data() + row * static_cast<std::size_t>(y));
    for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;  // a screenshot is opaque
    return frame;
}

void GlRenderer::draw(World& world, Vec2 size) { draw(frameSourceOf(world), size); }

void GlRenderer::draw(const FrameSource& source, Vec2 size) {
    facts_ = FrameFacts{};
    facts_.windowSize = size;
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const CameraView view = cameraViewFor(source, size);
    facts_.camera = view;
    facts_.sky = skyBands(source.looks.settings());
    drawScene(source, view);
    drawUi(source, size);
}

// Drawn after the opaque scene, behind all of it, so only pixels the scene
// left empty take the sky (the renderer is often fill-bound). Same program
// and state as the opaque scene, fog aside, which the sky's colours have in them.
void GlRenderer::drawSky(const CameraView& view, const SkyBands& bands, bool fog) {
    buildSkyDome(view, bands, scene_->sky);
    const GLint fogOn = gpu_->sceneProgram.uniform("u_fogOn");
    glUniform1f(fogOn, 0.0f);
    facts_.drawCalls += gpu_->skyStream->drawIndexed(scene_->sky);
    glUniform1f(fogOn, fog ? 1.0f : 0.0f);
}

// Portraits use the scene program too, with their own camera and no fog.
void GlRenderer::useSceneProgram(const CameraView& view, const RenderSettings& settings, bool fog) {
    const GlProgram& p = gpu_->sceneProgram;
    const ScenePalette& palette = settings.palette;
    p.use();
    setMat4(p, "u_viewProjection", view.viewProjection);
    setVec3(p, "u_keyDirection", glm::normalize(palette.keyDirection));
    setVec3(p, "u_keyColour", palette.keyColour);
    setVec3(p, "u_skyAmbient", palette.skyAmbient);
    setVec3(p, "u_groundAmbient", palette.groundAmbient);
    setVec3(p, "u_rimColour", palette.rimColour);
    setVec3(p, "u_outlineShade", palette.outlineShade);
    setVec3(p, "u_cameraPosition", view.position);
    setVec3(p, "u_cameraForward", forwardOf(view.rotation));
    setVec3(p, "u_fogColour", rgb(settings.fogColour));
    glUniform2f(p.uniform("u_fogRange"), palette.fogStart, palette.fogEnd);
    glUniform1f(p.uniform("u_fogOn"), fog ? 1.0f : 0.0f);
    setPull(0);
    setOutline(0);
}

void GlRenderer::setOutline(float width) { glUniform1f(gpu_->sceneProgram.uniform("u_outline"), width); }

void GlRenderer::setPull(float share) { glUniform1f(gpu_->sceneProgram.uniform("u_pull"), share); }

// The outline hulls: the same program, each vertex pushed out, drawn with
// their front faces culled, so only the rim round each part shows.
void GlRenderer::drawOutlines(const IndexedBatch& outlines, const CameraView& view) {
    if (outlines.indices.empty()) return;
    // About settings_.outlinePixels wide whatever the window's size.
    setOutline(settings_.outlinePixels / pixelsPerUnit(view));
    glCullFace(GL_FRONT);
    facts_.drawCalls += gpu_->outlineStream->drawIndexed(outlines);
    glCullFace(GL_BACK);
    setOutline(0);
}

// What stands between the camera and its target: a depth pass first, so
// only each object's nearest surface blends over what is behind it.
void GlRenderer::drawSeeThrough(const IndexedBatch& faded) {
    if (faded.indices.empty()) return;
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    facts_.drawCalls += gpu_->fadedStream->drawIndexed(faded);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The depth pass left these very depths: draw where they equal it.
    glDepthFunc(GL_EQUAL);
    facts_.drawCalls += gpu_->fadedStream->drawAgain();
    glDepthFunc(GL_LEQUAL);
}

void GlRenderer::drawScene(const FrameSource& source, const CameraView& view) {
    SceneFrame& frame = scene_->frame;
    scene_->gatherer.gather(source, cameraSightFor(source, view), view, frame);
    facts_.models = frame.models;
    facts_.seeThrough = frame.seeThrough;
    facts_.meshCount = frame.meshCount;
    facts_.sceneVertices = frame.batches.size();
    const RenderSettings& settings = source.looks.settings();

    useSceneProgram(view, settings, settings.fog);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Triangles face out counter-clockwise in the engine's left-handed
    // space, which the screen sees clockwise.
    glFrontFace(GL_CW);
    facts_.drawCalls += gpu_->opaqueStream->drawIndexed(frame.batches.opaque);
    drawOutlines(frame.batches.outlines, view);
    drawSky(view, facts_.sky, settings.fog);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDisable(GL_CULL_FACE);
    setPull(kShadowPull);
    facts_.drawCalls += gpu_->shadowStream->drawIndexed(frame.shadows.build());
    setPull(0);

    drawSeeThrough(frame.batches.faded);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    facts_.drawCalls += gpu_->transparentStream->drawIndexed(frame.batches.transparent);
    drawParticles(source, view);
    glDepthMask(GL_TRUE);
}

// With the scene's program and state (blended, no depth writes), after
// everything else of the scene: particles are small and see-through, so
// their order among themselves does not show.
void GlRenderer::drawParticles(const FrameSource& source, const CameraView& view) {
    if (!source.particles) return;
    const auto live = source.particles->live();
    describeParticles(live, view, facts_.particles);
    buildParticleBatch(live, view, scene_->particles);
    glDisable(GL_CULL_FACE);
    facts_.sceneVertices += scene_->particles.size();
    facts_.drawCalls += gpu_->particleStream->draw(scene_->particles);
}

void GlRenderer::paintUi(const FrameSource& source, Vec2 size) {
    ui_->batch.clear();
    facts_.texts.clear();
    UiPainter& painter = ui_->painter;
    painter.begin(size);
    painter.paintWorldUi(source, &facts_.texts);
    if (pointerStick_) painter.paintStick(*pointerStick_);
    if (const float fade = source.fadeOpacity; fade > 0) {
        Colour c = kFadeColour;
        c.a = fade;
        painter.cover(c);
    }
    paintReviewDialog(source, painter);
    paintShownAdvert(source, painter);
    if (!pauseCover_.empty()) facts_.texts.push_back(paintPauseCover(source, pauseCover_, painter));
    if (!notice_.empty()) facts_.texts.push_back(paintNotice(notice_, painter));
}

void GlRenderer::drawUi(const FrameSource& source, Vec2 size) {
    paintUi(source, size);
    if (ui_->painter.needsRepaint()) {
        // The atlas filled up: start it afresh and lay this frame's text out again.
        ui_->atlas.clear();
        ui_->atlas.resetFilledUp();
        paintUi(source, size);
        ui_->atlas.resetFilledUp();
    }
    const std::vector<UiVertex>& vertices = ui_->batch.vertices();
    facts_.uiVertices = vertices.size();
    std::size_t drawn = 0;
    for (const PortraitRequest& portrait : ui_->painter.portraits()) {
        drawUiVertices(size, drawn, portrait.uiVerticesBefore - drawn);
        drawn = portrait.uiVerticesBefore;
        drawPortrait(source, portrait, size);
    }
    drawUiVertices(size, drawn, vertices.size() - drawn);
    glDisable(GL_BLEND);
}

void GlRenderer::drawUiVertices(Vec2 size, std::size_t first, std::size_t count) {
    if (count == 0) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    const GlProgram& p = gpu_->uiProgram;
    p.use();
    glUniform2f(p.uniform("u_viewport"), size.x, size.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, ui_->atlas.texture());
    glUniform1i(p.uniform("u_atlas"), 0);
    facts_.drawCalls += gpu_->uiStream->draw(ui_->batch.vertices(), first, count);
}

// A model in a UI box: its own viewport and a depth clear inside the box
// only, lit like the scene, so the UI painted after it lies on top.
void GlRenderer::drawPortrait(const FrameSource& source, const PortraitRequest& request, Vec2 size) {
    PixelBox scissorBox = request.box;
    if (request.clip) {
        scissorBox.min = glm::max(scissorBox.min, request.clip->min);
        scissorBox.max = glm::min(scissorBox.max, request.clip->max);
    }
    const PortraitViewport viewport = glViewportOf(request.box, size);
    const PortraitViewport scissor = glViewportOf(scissorBox, size);
    if (viewport.empty() || scissor.empty()) return;
    Portraits& portraits = scene_->portraits;
    if (!portraits.build(source, request, {request.box.size().x, request.box.size().y})) return;
    facts_.portraits.push_back({request.part->object().name(), request.part->model, request.box});
    // The viewport is the whole box even where the window cuts it, so the model keeps its place.
    glViewport(static_cast<GLint>(std::floor(request.box.min.x)),
               static_cast<GLint>(std::floor(size.y - request.box.max.y)),
               static_cast<GLsizei>(std::ceil(request.box.size().x)), static_cast<GLsizei>(std::ceil(request.box.size().y)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    useSceneProgram(portraits.view(), source.looks.settings(), false);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    facts_.drawCalls += gpu_->portraitStream->drawIndexed(portraits.opaque());
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    facts_.drawCalls += gpu_->portraitStream->drawIndexed(portraits.transparent());
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
}

}  // namespace engine
