// The wolf's sounds stand where it is on screen: in a stage, a jump made
// with the wolf left of the camera's view pans left, right of it right,
// and the menus' sounds stay in the middle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/source_roles.h"
#include "tests/support/game_world_fixture.h"

namespace {

TEST(ScreenPan, TheWolfsSoundsFollowItAcrossTheScreen) {
    testing_support::GameWorldFixture fixture;
    engine::World& world = fixture.start("SampleScene");
    fixture.steps(2);
    engine::SceneObject* wolf = world.find("Parent");
    game::BGMManager* sound = game::findBGMManager(world);
    ASSERT_TRUE(wolf && sound);
    engine::Camera* camera = nullptr;
    for (engine::SceneObject* object : world.objects())
        if (auto* c = object->getComponent<engine::Camera>()) camera = c;
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 right = camera->renderedRotation() * engine::Vec3(1, 0, 0);
    const engine::Vec3 middle = camera->renderedPosition() + camera->renderedRotation() * engine::Vec3(0, 0, 8);
    struct Case {
        float across;  // units to the camera's right
        int side;      // the pan's sign
    };
    for (const Case c : {Case{-3, -1}, Case{0, 0}, Case{3, 1}}) {
        wolf->transform().setPosition(middle + right * c.across);
        sound->Jump();
        const float pan = sound->sources[game::sources::Jump]->pan;
        if (c.side == 0) EXPECT_NEAR(pan, 0.0f, 0.02f);
        else EXPECT_GT(pan * static_cast<float>(c.side), 0.05f) << c.across;
        EXPECT_LE(std::abs(pan), 0.5f) << "gently: never further than half way";
    }
    sound->OpenSomething();
    EXPECT_EQ(sound->sources[game::sources::Open]->pan, 0.0f) << "a menu's sound stays in the middle";
}

}  // namespace
