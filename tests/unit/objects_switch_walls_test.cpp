// The walls set off by a switch or a sensor, as the stages place them: the
// rising and the sinking wall start on the wolf's first entry only, stop
// for good at their height and play the switch sound at every entry; the
// driving wall starts on the first entry of anything and drives on while
// its sensor sinks out of the way; the door opens for anything near it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/audio/source_roles.h"
#include "tests/unit/objects_test_world.h"

namespace {

using objects_test::ObjectsWorld;
using objects_test::Vec3;

constexpr const char* kSwitchLine = "LLLLLLLLLLL";
const Vec3 kPlaced(0, 0, 20);
const Vec3 kAway(0, 0, 0);

struct SwitchWallCase {
    const char* templateName;
    Vec3 switchAt;   // world, for the template placed at kPlaced
    float stopY;     // the wall's world y where it stops for good
    float step;      // its move per physics step, signed
    bool switchStaysInPlace;  // the switch keeps its world height while the wall moves
};

std::ostream& operator<<(std::ostream& out, const SwitchWallCase& c) { return out << c.templateName; }

class SwitchWalls : public testing::TestWithParam<SwitchWallCase> {};

TEST_P(SwitchWalls, StopForGoodAndSoundTheSwitchAtEveryEntry) {
    const SwitchWallCase& c = GetParam();
    ObjectsWorld w;
    engine::SceneObject& root = w.place(c.templateName, kPlaced);
    engine::SceneObject& wall = *root.findChild("Wall");
    engine::SceneObject& pad = *root.findChild("Wall/Switch");
    engine::SceneObject& wolf = w.wolf(kAway);
    engine::AudioSource& switchSound = w.sound(game::sources::Switch);
    const float startY = wall.transform().position().y;
    const float padY = pad.transform().position().y;
    w.steps(5);
    EXPECT_EQ(wall.transform().position().y, startY) << "waits for the wolf";

    wolf.transform().setPosition(c.switchAt);
    w.steps(1);
    EXPECT_EQ(w.debugCount(kSwitchLine), 1u);
    EXPECT_TRUE(switchSound.isPlaying());

    w.steps(500);
    const float stopped = wall.transform().position().y;
    const float past = (stopped - c.stopY) / c.step;  // in steps beyond the stop height
    EXPECT_GE(past, -1e-3f) << "stopped at " << stopped;
    EXPECT_LE(past, 1.001f) << "stopped at " << stopped;
    const float padNow = pad.transform().position().y;
    if (c.switchStaysInPlace) {
        EXPECT_NEAR(padNow, padY, 1e-3f);
    } else {
        EXPECT_NEAR(padNow - stopped, padY - startY, 1e-3f) << "the switch goes with the wall";
    }

    // Out and back in: the sound again, no move.
    wolf.transform().setPosition(kAway);
    w.steps(30);
    ASSERT_FALSE(switchSound.isPlaying()) << "the switch sound is short";
    wolf.transform().setPosition(c.switchAt);
    w.steps(1);
    EXPECT_EQ(w.debugCount(kSwitchLine), 2u);
    EXPECT_TRUE(switchSound.isPlaying());
    w.steps(100);
    EXPECT_EQ(wall.transform().position().y, stopped);
}

TEST_P(SwitchWalls, IgnoreEverythingButThePlayer) {
    const SwitchWallCase& c = GetParam();
    const std::function<void(ObjectsWorld&)> intruders[] = {
        [&](ObjectsWorld& w) { w.wolf(c.switchAt, "Untagged"); },
        [&](ObjectsWorld& w) { w.looseBox(c.switchAt + Vec3(0, 0.5f, 0)); },
    };
    for (const auto& enter : intruders) {
        ObjectsWorld w;
        engine::SceneObject& wall = *w.place(c.templateName, kPlaced).findChild("Wall");
        const float startY = wall.transform().position().y;
        enter(w);
        w.steps(60);
        EXPECT_EQ(wall.transform().position().y, startY);
        EXPECT_EQ(w.debugCount(kSwitchLine), 0u);
        EXPECT_FALSE(w.sound(game::sources::Switch).isPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, SwitchWalls,
    testing::Values(SwitchWallCase{"RisingWall", kPlaced + Vec3(0, 0, 2.5f), 1.0f, 0.015f, true},
                    SwitchWallCase{"SinkingWall", kPlaced + Vec3(0, 0, -3), -10.0f, -0.025f, false}));

struct Intruder {
    const char* what;
    std::function<void(ObjectsWorld&, const Vec3&)> enter;  // none: nothing enters
};

std::ostream& operator<<(std::ostream& out, const Intruder& i) { return out << i.what; }

class DrivingWall : public testing::TestWithParam<Intruder> {};

TEST_P(DrivingWall, StartsOnAnyEntryAndDrivesOnWhileItsSensorSinks) {
    const Intruder& intruder = GetParam();
    ObjectsWorld w;
    engine::SceneObject& root = w.place("DrivingWall", kPlaced);
    engine::SceneObject& wall = *root.findChild("Wall");
    engine::SceneObject& sensor = *root.findChild("Wall/Sensor");
    if (intruder.enter) intruder.enter(w, sensor.transform().position());
    w.steps(1);
    const Vec3 wallAt = wall.transform().position();
    w.steps(40);

    if (!intruder.enter) {
        EXPECT_EQ(wall.transform().position(), kPlaced);
        EXPECT_EQ(w.debugCount(kSwitchLine), 0u);
        return;
    }
    EXPECT_EQ(w.debugCount(kSwitchLine), 1u);
    EXPECT_NEAR(wall.transform().position().z - wallAt.z, 40 * 0.075f, 1e-3f);
    const float sunk = sensor.transform().position().y;
    EXPECT_LE(sunk, -1.0f);
    EXPECT_GE(sunk, -1.25f - 1e-4f) << "sinks only while above -1";
    w.steps(20);
    EXPECT_EQ(sensor.transform().position().y, sunk) << "then rides along";
    EXPECT_NEAR(sensor.transform().position().z - wall.transform().position().z, -2.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, DrivingWall,
    testing::Values(Intruder{"nothing", nullptr},
                    Intruder{"the wolf", [](ObjectsWorld& w, const Vec3& at) { w.wolf(at); }},
                    Intruder{"another mover", [](ObjectsWorld& w, const Vec3& at) { w.wolf(at, "Untagged"); }},
                    Intruder{"a push block", [](ObjectsWorld& w, const Vec3& at) { w.place("PushBlock", at); }}));

TEST(Door, OpensForAnythingThatComesNear) {
    ObjectsWorld w;
    engine::SceneObject& panel = *w.place("Door", kPlaced).findChild("Panel");
    engine::SceneObject& block = w.place("PushBlock", kPlaced + Vec3(0, 0, -6));
    w.steps(20);
    EXPECT_EQ(panel.transform().position(), kPlaced) << "closed while nothing is near";
    block.transform().setPosition(kPlaced + Vec3(0, 0, -3));
    w.steps(60);
    EXPECT_NEAR(panel.transform().position().y, 6.0f, 1e-3f) << "open after a second";
}

}  // namespace
