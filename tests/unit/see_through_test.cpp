// Which boxes hide a camera's target (the segment from the camera to it
// crosses them), and how a hiding object fades to see-through and back.
#include <gtest/gtest.h>

#include "engine/render/models.h"
#include "engine/render/see_through.h"

namespace {

using engine::Vec3;

// A camera behind and above a target, as the stage camera follows the wolf.
const Vec3 kCamera{0, 3.7f, -7};
const Vec3 kTarget{0, 0.6f, 0};

TEST(SeeThrough, ABoxHidesTheTargetOnlyWhereTheSegmentCrossesIt) {
    struct Case {
        const char* what;
        glm::mat4 box;
        bool hides;
    };
    const Case cases[] = {
        {"a tower halfway between", engine::partMatrix({0, 1.2f, -3}, {1.2f, 2.4f, 1.2f}), true},
        {"a low slab under the line", engine::partMatrix({0, 0.25f, -3}, {3, 0.5f, 1}), false},
        {"a tower beside the line", engine::partMatrix({2, 1.2f, -3}, {1.2f, 2.4f, 1.2f}), false},
        {"a tower beyond the target", engine::partMatrix({0, 1.2f, 3}, {1.2f, 2.4f, 1.2f}), false},
        {"a tower behind the camera", engine::partMatrix({0, 3, -10}, {1.2f, 6, 1.2f}), false},
        {"a wall turned across the line", engine::translation({0.8f, 1.5f, -2}) *
                                              engine::rotationDegrees({0, 45, 0}) * engine::scaling({3, 3, 0.3f}),
         true},
        {"a box round the camera", engine::partMatrix(kCamera, {1, 1, 1}), true},
        {"a box with no depth", engine::partMatrix({0, 1.2f, -3}, {1.2f, 2.4f, 0}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::segmentCrossesBox(c.box, kCamera, kTarget), c.hides) << c.what;
}

TEST(SeeThrough, AHidingObjectFadesOverAMomentAndComesBack) {
    float opacity = 1;
    for (int frame = 0; frame < 6; ++frame) opacity = engine::easeOpacity(opacity, true, 0.02f);
    EXPECT_LT(opacity, 1.0f);
    EXPECT_GT(opacity, engine::kSeeThroughOpacity);
    for (int frame = 0; frame < 60; ++frame) opacity = engine::easeOpacity(opacity, true, 0.02f);
    EXPECT_FLOAT_EQ(opacity, engine::kSeeThroughOpacity);
    // A long frame settles at once, never beyond either end.
    EXPECT_FLOAT_EQ(engine::easeOpacity(opacity, false, 5.0f), 1.0f);
    EXPECT_FLOAT_EQ(engine::easeOpacity(1.0f, true, 5.0f), engine::kSeeThroughOpacity);
    EXPECT_FLOAT_EQ(engine::easeOpacity(1.0f, false, 0.02f), 1.0f);
}

}  // namespace
