// The wolf's push: every touch of a body gives it an impulse away from the
// wolf along the ground, in proportion to the base strength and the played
// wolf's power; touching anything tagged "Karu" sounds and shakes the
// camera, with or without a body, and nothing else does.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/impulse_source.h"
#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "game/audio/source_roles.h"
#include "game/core/save_keys.h"
#include "game/game_world.h"
#include "game/objects/player_push_object.h"
#include "tests/unit/objects_test_world.h"

namespace {

using objects_test::Heard;
using objects_test::ObjectsWorld;
using objects_test::Vec3;

// Sets a field as a scene file does, for fields the class keeps private.
void setField(engine::Component& component, const char* field, float value) {
    struct NoReferences : engine::ReferenceResolver {
        engine::ObjectRef resolve(const engine::ObjectPath&) const override { return {}; }
    };
    const engine::ComponentClass* cls = game::gameRegistry().classOf(component);
    ASSERT_NE(cls, nullptr);
    const engine::FieldInfo* info = cls->field(field);
    ASSERT_NE(info, nullptr) << field;
    info->assign(component, engine::FieldValue(value), NoReferences());
}

// A wolf walking into a floating box just ahead of it along +z, with a camera
// rig "Shake" as the stages have it.
struct Push {
    ObjectsWorld w;
    engine::SceneObject& wolf;
    engine::SceneObject& box;
    engine::ImpulseSource& shake;
    Heard& heard;
    objects_test::Walk& walk;

    Push(std::optional<int> power, float forceMagnitude, const std::string& tag, bool withBody)
        : wolf(w.wolf(Vec3(0, 0, 0))),
          box(w->createObject("Box")),
          shake(w->createObject("Shake").addComponent<engine::ImpulseSource>()),
          heard(wolf.addComponent<Heard>()),
          walk(wolf.addComponent<objects_test::Walk>()) {
        shake.object().addComponent<engine::Camera>();
        w->store().writeInt(game::keys::Skin, 4);
        if (power) w->store().writeInt(game::keys::wolfKey(game::keys::Power, 4), *power);
        setField(wolf.addComponent<game::PlayerPushObject>(), "forceMagnitude", forceMagnitude);
        box.setTag(tag);
        box.transform().setPosition(Vec3(0.3f, 0.6f, 1.5f));
        box.addComponent<engine::BoxCollider>();
        if (withBody) {
            auto& body = box.addComponent<engine::RigidBody>();
            body.setMass(2);
            body.setUseGravity(false);
            body.setFriction(0);
        }
    }
    // Walks until the first touch; returns the box's velocity right after it.
    Vec3 walkIntoTheBox() {
        walk.step = Vec3(0, 0, 0.05f);
        for (int i = 0; i < 100 && heard.hits == 0; ++i) w.steps(1);
        walk.step = Vec3(0.0f);
        EXPECT_EQ(heard.hits, 1);
        engine::RigidBody* body = box.getComponent<engine::RigidBody>();
        return body ? body->velocity() : Vec3(0.0f);
    }
};

struct PowerCase {
    std::optional<int> power;  // none: the key was never written
    float forceMagnitude;
    float impulse;  // expected size of the impulse
};

class PushPower : public testing::TestWithParam<PowerCase> {};

TEST_P(PushPower, ImpulseIsTheBaseStrengthTimesPowerOverAHundred) {
    const PowerCase& c = GetParam();
    Push push(c.power, c.forceMagnitude, "Untagged", true);
    const Vec3 velocity = push.walkIntoTheBox();
    Vec3 away = push.box.transform().position() - push.wolf.transform().position();
    away.y = 0;
    away = glm::normalize(away);
    EXPECT_NEAR(glm::length(velocity), c.impulse / 2, 1e-3f) << "mass 2";
    if (c.impulse > 0) {
        EXPECT_NEAR(glm::dot(glm::normalize(velocity), away), 1.0f, 1e-3f) << "away from the wolf, level";
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, PushPower,
                         testing::Values(PowerCase{100, 1, 1}, PowerCase{50, 1, 0.5f}, PowerCase{150, 2, 3},
                                         PowerCase{std::nullopt, 1, 0}));

struct TouchCase {
    const char* what;
    const char* tag;
    bool withBody;
    bool sounds;  // hit-wall sound, camera shake and the debug line "R"
    bool pushed;
};

std::ostream& operator<<(std::ostream& out, const TouchCase& c) { return out << c.what; }

class PushTouch : public testing::TestWithParam<TouchCase> {};

TEST_P(PushTouch, OnlyLightObjectsSoundAndOnlyBodiesMove) {
    const TouchCase& c = GetParam();
    Push push(100, 1, c.tag, c.withBody);
    const Vec3 velocity = push.walkIntoTheBox();
    EXPECT_EQ(push.w.sound(game::sources::HitWall).isPlaying(), c.sounds);
    EXPECT_EQ(push.shake.isShaking(), c.sounds);
    EXPECT_EQ(push.w.debugCount("R"), c.sounds ? 1u : 0u);
    EXPECT_EQ(glm::length(velocity) > 0.1f, c.pushed);
}

INSTANTIATE_TEST_SUITE_P(Objects, PushTouch,
                         testing::Values(TouchCase{"light wall", "Karu", false, true, false},
                                         TouchCase{"light block", "Karu", true, true, true},
                                         TouchCase{"other body", "Untagged", true, false, true},
                                         TouchCase{"other wall", "Untagged", false, false, false}));

TEST(PlayerPush, EveryTouchPushesAndSoundsAgain) {
    Push push(100, 1, "Karu", false);
    push.walkIntoTheBox();
    push.walk.step = Vec3(0, 0, 0.05f);  // keeps walking into the wall
    push.w.steps(20);
    EXPECT_EQ(push.w.debugCount("R"), static_cast<std::size_t>(push.heard.hits));
    EXPECT_GT(push.heard.hits, 10);
}

// The stages' push block, with the base strength the wolf has unless its content sets another.
TEST(PlayerPush, ThePushBlockSlidesAheadOfTheWolfAndStaysUpright) {
    ObjectsWorld w;
    w->store().writeInt(game::keys::wolfKey(game::keys::Power, 0), 100);
    engine::SceneObject& block = w.place("PushBlock", Vec3(0, 0, 2));
    engine::SceneObject& wolf = w.wolf(Vec3(0, 0, 0));
    wolf.addComponent<game::PlayerPushObject>();
    w.steps(30);  // settles on the floor
    wolf.addComponent<objects_test::Walk>().step = Vec3(0, 0, 0.1f);
    w.steps(40);
    const Vec3 at = block.transform().position();
    EXPECT_GT(at.z, 4.0f) << "pushed ahead";
    EXPECT_GT(at.z, wolf.transform().position().z);
    EXPECT_NEAR(at.y, 0.0f, 0.02f) << "on the floor";
    EXPECT_NEAR(glm::dot(block.transform().up(), Vec3(0, 1, 0)), 1.0f, 1e-3f) << "upright";
}

}  // namespace
