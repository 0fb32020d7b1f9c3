// The OpenGL ES 3.0 renderer: draws one frame of a world into the GL
// context that is current: the sky gradient, the lit and fogged scene
// batches, blob shadows, then the UI, the scene fade and the stand-ins for
// platform screens (advert, review dialog) in one UI batch. A frame costs
// a handful of draw calls whatever the stage holds. The desktop build owns
// one renderer for its window and plugs it into each world's render hook.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gl/camera_view.h"
#include "engine/render/gl/font_library.h"
#include "engine/render/gl/scene_gather.h"
#include "engine/render/gl/sky.h"
#include "engine/render/gl/ui_painter.h"

namespace engine {

class World;
class GlProgram;
class GlStream;
class GlyphAtlas;
class UiBatch;

struct RendererSettings {
    FontFiles fonts = defaultFontFiles();
    float fogStart = 24;   // distance from the camera where fog begins
    float fogEnd = 120;    // and where it is complete
};

// What the last frame showed, for screenshots' checks and benchmarks.
struct FrameFacts {
    Vec2 windowSize{0, 0};
    CameraView camera;
    SkyBands sky;
    std::vector<PlacedModel> models;
    std::vector<DrawnText> texts;
    int drawCalls = 0;
    int meshCount = 0;
    std::size_t sceneVertices = 0;
    std::size_t uiVertices = 0;
};

class GlRenderer {
public:
    // Needs a current GL ES 3 context; throws GlError or FontError with the cause.
    explicit GlRenderer(RendererSettings settings = {});
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void draw(World& world, Vec2 drawableSize);
    // The desktop build's own on-screen stick, drawn over the UI while set.
    void setPointerStick(std::optional<StickDrawing> stick) { pointerStick_ = stick; }
    // A short notice from the app (the save store's), drawn over everything
    // while not empty.
    void setNotice(std::string text) { notice_ = std::move(text); }
    const FrameFacts& lastFrame() const { return facts_; }
    // The highest drawn ground straight below a point, as of the last frame.
    bool groundBelow(const Vec3& from, Vec3& hit) const { return scene_.shadows.groundBelow(from, nullptr, hit); }

    // "OpenGL ES 3.2 Mesa ... on llvmpipe" for messages and benchmarks.
    static std::string contextDescription();

private:
    void drawSky(const CameraView& view, const SkyBands& bands);
    void drawScene(World& world, const CameraView& view, const SkyLook& look);
    void drawUi(World& world, Vec2 size);
    void paintUi(World& world, Vec2 size);

    RendererSettings settings_;
    PrimitiveSet primitives_;
    SceneGatherer gatherer_;
    SceneFrame scene_;
    std::unique_ptr<GlProgram> sceneProgram_;
    std::unique_ptr<GlProgram> skyProgram_;
    std::unique_ptr<GlProgram> shadowProgram_;
    std::unique_ptr<GlProgram> uiProgram_;
    std::unique_ptr<GlStream> opaqueStream_;
    std::unique_ptr<GlStream> transparentStream_;
    std::unique_ptr<GlStream> shadowStream_;
    std::unique_ptr<GlStream> uiStream_;
    unsigned emptyVertexArray_ = 0;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<UiBatch> uiBatch_;
    std::unique_ptr<UiPainter> painter_;
    std::optional<StickDrawing> pointerStick_;
    std::string notice_;
    FrameFacts facts_;
};

}  // namespace engine
