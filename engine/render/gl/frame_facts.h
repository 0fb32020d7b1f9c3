// What a drawn frame showed, for checks of screenshots and for benchmarks:
// the camera it was seen from (and how its pixels map to the world), the
// sky's bands, where each model stood, what was seen through, each text's
// box and ink, each portrait's box, and what the frame cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"

namespace engine {

// Window pixels, origin top-left, y down.
struct PixelBox {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
};

// How the scene is seen: the first shown, enabled Camera of the world
// (from its shaken pose), or a default view when the scene has none
// (menus). The engine's axes are left-handed (x right, y up, z forward),
// so the view and projection are the left-handed kind.
struct CameraView {
    bool fromCamera = false;
    Vec3 position{0, 1, -10};
    Quat rotation = kIdentityRotation;
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Vec2 viewport{1, 1};  // pixels
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
};

// Window pixel (origin top-left, y down) of a world point; none behind the camera.
std::optional<Vec2> projectToWindow(const CameraView& view, const Vec3& worldPoint);
// The world direction (normalised) seen through a window pixel.
Vec3 directionThroughPixel(const CameraView& view, Vec2 windowPixel);

// The sky's gradient after fog: with fog on, the far ground and the bottom
// of the sky melt into the fog colour.
struct SkyBands {
    Vec3 zenith;
    Vec3 horizon;
    Vec3 below;
};

// The sky's colour seen along a direction (normalised, world space): the
// shader's gradient worked out on the CPU.
Vec3 skyColour(const SkyBands& bands, const Vec3& direction);

struct PlacedModel {
    std::string objectName;
    std::string model;
    glm::mat4 unitBoxToWorld;  // the model's bounds as a unit box
};

// A mesh drawn see-through because it stood between the camera and its target.
struct SeenThrough {
    std::string objectName;
    glm::mat4 unitBoxToWorld;  // its box
    float opacity;
};

// A text as it was drawn.
struct DrawnText {
    std::string objectName;
    std::string text;
    PixelBox box;
    PixelBox ink;
    Colour colour;
    int missingGlyphs = 0;  // characters neither font has, drawn as the font's box
};

// A particle as it was drawn: its middle and half its size in window
// pixels, and its colour then.
struct DrawnParticle {
    Vec2 centre{0, 0};
    float radius = 0;
    Colour colour;
};

// A model drawn into a UI box (a UiModel portrait).
struct DrawnPortrait {
    std::string objectName;
    std::string model;
    PixelBox box;
};

struct FrameFacts {
    Vec2 windowSize{0, 0};
    CameraView camera;
    SkyBands sky;
    std::vector<PlacedModel> models;
    std::vector<SeenThrough> seeThrough;
    std::vector<DrawnText> texts;
    std::vector<DrawnParticle> particles;
    std::vector<DrawnPortrait> portraits;
    int drawCalls = 0;
    int meshCount = 0;
    std::size_t sceneVertices = 0;
    std::size_t uiVertices = 0;
};

// A drawn frame read back: RGBA, rows top to bottom, opaque.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace engine
