// The OpenGL ES 3.0 renderer, the face of the GL backend: draws one frame
// of a world into the GL context that is current: the sky gradient, the
// lit and fogged scene batches (shapes and the models of the world's model
// registry, characters and props outlined), blob shadows, what hides the
// camera's target drawn see-through, the world's particles, then the UI,
// the scene fade and the stand-ins for platform screens (advert, review
// dialog) in one UI batch, broken only where a portrait (a model in a UI
// box) is drawn into it. A frame costs a handful of draw calls whatever
// the stage holds. The desktop build owns one renderer for its window and
// plugs it into each world's render hook. Only the desktop game links it:
// headless programs never need GL.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gl/frame_facts.h"

namespace engine {

struct FrameSource;
class World;
struct PortraitRequest;
struct RenderSettings;
struct IndexedBatch;

// A shader that does not build, or a context that cannot do what the renderer needs.
struct GlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A font file that cannot be opened (the message names it and its package).
struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The two faces texts are drawn with: a bold friendly Latin font, and the
// built-in font ("Arial.ttf", which Japanese texts switch to).
struct FontFiles {
    std::filesystem::path latin;    // a TrueType file
    std::filesystem::path builtIn;  // a TrueType collection, face 0
};

// The Debian packages' files (fonts-dejavu-core, fonts-noto-cjk).
FontFiles defaultFontFiles();

struct RendererSettings {
    FontFiles fonts = defaultFontFiles();
    float outlinePixels = 2.2f;  // how wide the outlines of characters and props are drawn
};

// An on-screen stick in canvas units.
struct StickDrawing {
    Vec2 base{0, 0};
    Vec2 knobOffset{0, 0};
    float radius = 150;
    bool held = false;
};

class GlRenderer {
public:
    // Needs a current GL ES 3 context; throws GlError or FontError with the cause.
    explicit GlRenderer(RendererSettings settings = {});
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void draw(World& world, Vec2 drawableSize);
    // The same from what was gathered of a world (frameSourceOf).
    void draw(const FrameSource& source, Vec2 drawableSize);
    // The desktop build's own on-screen stick, drawn over the UI while set.
    void setPointerStick(std::optional<StickDrawing> stick) { pointerStick_ = stick; }
    // A short notice from the app (the save store's), drawn over everything
    // while not empty.
    void setNotice(std::string text) { notice_ = std::move(text); }
    // The app's pause cover: the game dimmed under the text (its
    // tap-to-resume), drawn over the game and its service screens while not empty.
    void setPauseCover(std::string text) { pauseCover_ = std::move(text); }
    const FrameFacts& lastFrame() const { return facts_; }
    // The highest drawn ground straight below a point, as of the last frame.
    bool groundBelow(const Vec3& from, Vec3& hit) const;
    // The last drawn frame as it is in the framebuffer (before it is shown).
    FramePixels readFrame() const;
    // Waits until the GL has drawn everything asked of it (for timing frames).
    static void finish();

    // The current context's version text ("OpenGL ES 3.2 Mesa ..."), "" without one.
    static std::string contextVersion();
    // "OpenGL ES 3.2 Mesa ... on llvmpipe" for messages and benchmarks.
    static std::string contextDescription();

private:
    struct Gpu;
    struct Ui;
    struct Scene;

    void drawSky(const CameraView& view, const SkyBands& bands, bool fog);
    void drawScene(const FrameSource& source, const CameraView& view);
    void setOutline(float width);
    void setPull(float share);
    void drawOutlines(const IndexedBatch& outlines, const CameraView& view);
    void drawSeeThrough(const IndexedBatch& faded);
    void drawParticles(const FrameSource& source, const CameraView& view);
    void useSceneProgram(const CameraView& view, const RenderSettings& settings, bool fog);
    void drawUi(const FrameSource& source, Vec2 size);
    void paintUi(const FrameSource& source, Vec2 size);
    void drawUiVertices(Vec2 size, std::size_t first, std::size_t count);
    void drawPortrait(const FrameSource& source, const PortraitRequest& request, Vec2 size);

    RendererSettings settings_;
    std::unique_ptr<Gpu> gpu_;      // shader programs and vertex streams
    std::unique_ptr<Scene> scene_;  // primitives, the gatherer and this frame's batches
    std::unique_ptr<Ui> ui_;        // fonts, the glyph atlas, the UI batch and its painter
    std::optional<StickDrawing> pointerStick_;
    std::string notice_;
    std::string pauseCover_;
    FrameFacts facts_;
};

}  // namespace engine
