// Edge-of-screen pointers: a target anywhere on the canvas gets none; one
// off it gets a pointer on the safe box's edge in its direction from the
// middle of the screen, also when it is behind the camera; a pointer that
// would cover a HUD button slides along its edge off it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/guidance/pointer_placement.h"

namespace {

using engine::UiBox;
using engine::Vec2;
using engine::Vec3;

const float kTan30 = std::tan(30.0f * 3.14159265f / 180.0f);
const game::PointerLens kCanvasWindow{kTan30, 1080.0f / 1920.0f};
const game::PointerLens kTallPhone{kTan30, 390.0f / 844.0f};
const UiBox kSafe{{90, 90}, {990, 1490}};

struct PointerCase {
    const char* what;
    Vec3 inView;  // the target in the camera's space: x right, y up, z ahead
    game::PointerLens lens;
    std::vector<UiBox> avoid;
    bool shown;
    Vec2 position;
    Vec2 direction;
};

TEST(GuidancePointer, SitsOnTheEdgeTowardsTargetsOffTheScreenOnly) {
    const float r = std::sqrt(0.5f);
    const std::vector<PointerCase> cases{
        {"straight ahead", {0, 0, 10}, kCanvasWindow, {}, false, {}, {}},
        {"near the right edge, still on the canvas", {3, -1, 10}, kCanvasWindow, {}, false, {}, {}},
        {"high up under the HUD band, still on the canvas", {0, 5.2f, 10}, kCanvasWindow, {}, false, {}, {}},
        {"far to the right", {20, 0, 10}, kCanvasWindow, {}, true, {990, 960}, {1, 0}},
        {"far to the left and a little up", {-20, 2, 10}, kCanvasWindow, {}, true, {90, 1005}, glm::normalize(Vec2(-10, 1))},
        {"above the top", {0, 8, 10}, kCanvasWindow, {}, true, {540, 1490}, {0, 1}},
        {"the same height in a taller window is off the canvas", {0, 5.2f, 10}, kTallPhone, {}, true, {540, 1490}, {0, 1}},
        {"behind and below", {0, -3, -5}, kCanvasWindow, {}, true, {540, 90}, {0, -1}},
        {"behind, to the right and below", {4, -4, -5}, kCanvasWindow, {}, true, {990, 510}, {r, -r}},
        {"straight behind at eye height", {0, 0, -5}, kCanvasWindow, {}, true, {540, 90}, {0, -1}},
        {"right edge over a button: slides to the button's nearer end",
         {20, 0, 10}, kCanvasWindow, {{{900, 800}, {1080, 1100}}}, true, {990, 1100}, {1, 0}},
        {"top edge over a button: slides sideways",
         {0, 8, 10}, kCanvasWindow, {{{400, 1400}, {700, 1600}}}, true, {400, 1490}, {0, 1}},
        {"slid into a neighbour: off that one too",
         {0, 8, 10}, kCanvasWindow, {{{400, 1400}, {700, 1600}}, {{250, 1400}, {420, 1600}}}, true, {250, 1490}, {0, 1}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.what);
        const game::PointerPlacement p = game::placePointer(c.inView, c.lens, kSafe, c.avoid);
        EXPECT_EQ(p.shown, c.shown);
        if (!c.shown) continue;
        EXPECT_NEAR(p.position.x, c.position.x, 1.0f);
        EXPECT_NEAR(p.position.y, c.position.y, 1.0f);
        EXPECT_NEAR(p.direction.x, c.direction.x, 1e-3f);
        EXPECT_NEAR(p.direction.y, c.direction.y, 1e-3f);
        EXPECT_TRUE(kSafe.contains(p.position)) << "inside the safe box";
        for (const UiBox& box : c.avoid)
            EXPECT_FALSE(p.position.x > box.min.x && p.position.x < box.max.x && p.position.y > box.min.y &&
                         p.position.y < box.max.y)
                << "clear of every button";
    }
}

}  // namespace
