// What a frame leaves out (parts wholly beyond a side of the view) and how
// finely it draws round parts (by their size on screen).
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/models.h"
#include "engine/render/view_detail.h"

namespace {

using engine::Detail;
using engine::Vec3;

// The stage camera's kind of view: behind and above, looking down the course (+z).
const Vec3 kCamera{0, 4, -7};

glm::mat4 stageViewProjection() {
    const glm::mat4 view = glm::lookAtLH(kCamera, Vec3(0, 0, 3), Vec3(0, 1, 0));
    return glm::perspectiveLH_NO(glm::radians(60.0f), 540.0f / 960.0f, 0.3f, 1000.0f) * view;
}

TEST(ViewDetail, APartIsLeftOutOnlyWhenItsBoxIsWhollyBeyondOneSideOfTheView) {
    struct Case {
        const char* what;
        glm::mat4 box;
        bool shows;
    };
    const Case cases[] = {
        {"a tower ahead", engine::partMatrix({0, 1, 10}, {1, 2, 1}), true},
        {"a tower far down the course", engine::partMatrix({0, 1, 300}, {1, 2, 1}), true},
        {"a tree far to the side", engine::partMatrix({60, 1, 10}, {2, 2, 2}), false},
        {"a tree behind the camera", engine::partMatrix({0, 1, -20}, {2, 2, 2}), false},
        {"a tree beyond the far plane", engine::partMatrix({0, 1, 1200}, {2, 2, 2}), false},
        // Only its far end is on screen: its corners are beyond different sides.
        {"a long wall from behind the camera into view", engine::partMatrix({3, 1, 0}, {0.5f, 2, 60}), true},
        {"a box just past the screen's edge, where its outline shows", engine::partMatrix({6.1f, 0.5f, 10}, {1, 1, 1}), true},
        {"the ground round the camera", engine::partMatrix({0, -0.5f, 0}, {100, 1, 200}), true},
    };
    const glm::mat4 viewProjection = stageViewProjection();
    for (const Case& c : cases) EXPECT_EQ(engine::boxMayShow(viewProjection, c.box), c.shows) << c.what;
}

TEST(ViewDetail, RoundPartsGetFewerFacetsAsTheyShowSmaller) {
    // 960 window pixels for a 60 degree view: about 831 pixels a unit at one unit.
    const engine::DetailView view{kCamera, 960.0f / (2 * std::tan(glm::radians(30.0f)))};
    struct Case {
        const char* what;
        glm::mat4 box;
        Detail detail;
    };
    const Case cases[] = {
        {"a crown near the camera", engine::partMatrix({0, 2, -3}, {2, 2, 2}), Detail::Full},
        {"the same crown down the course", engine::partMatrix({0, 2, 20}, {2, 2, 2}), Detail::Medium},
        {"the same crown far away", engine::partMatrix({0, 2, 60}, {2, 2, 2}), Detail::Coarse},
        {"a thin leg near by, by its longest side", engine::partMatrix({0, 1, -2}, {0.2f, 1.5f, 0.2f}), Detail::Full},
        {"a part round the camera", engine::partMatrix(kCamera, {4, 4, 4}), Detail::Full},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::detailFor(view, c.box), c.detail) << c.what;
    EXPECT_EQ(engine::detailFor({}, engine::partMatrix({0, 2, 60}, {2, 2, 2})), Detail::Full)
        << "with no view (a portrait) everything is full detail";
}

}  // namespace
