// A game world on the shipped content for the stage-object tests: the sound
// manager, a floor whose top is at y = 0, and helpers to place the obstacle
// templates by name, to put a wolf (a character mover tagged "Player", the
// shape the stages use) or other things into them, and to read the sounds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace objects_test {

using engine::Vec3;

// Writes down what its object hears: "entered:Tag", "left:Tag", "hit:Name".
class Heard : public engine::Component {
public:
    std::vector<std::string> lines;
    int hits = 0;

    void onTriggerEntered(engine::Collider& other) override { lines.push_back("entered:" + other.object().tag()); }
    void onTriggerLeft(engine::Collider& other) override { lines.push_back("left:" + other.object().tag()); }
    void onMoverHit(const engine::MoverHit& hit) override {
        ++hits;
        lines.push_back("hit:" + hit.object->name());
    }
    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line;
        return n;
    }
};

// Moves its object's character mover by `step` every physics step.
class Walk : public engine::Component {
public:
    Vec3 step{0.0f};
    void onPhysicsStep() override { object().getComponent<engine::CharacterMover>()->move(step); }
};

struct ObjectsWorld {
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;

    ObjectsWorld() {
        world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});
        world->place("BGMManager", Vec3(0), engine::kIdentityRotation);
        engine::SceneObject& floor = world->createObject("Floor");
        floor.transform().setPosition(Vec3(0, -0.5f, 0));
        floor.addComponent<engine::BoxCollider>().size = Vec3(40, 1, 200);
    }

    engine::World& operator*() { return *world; }
    engine::World* operator->() { return world.get(); }

    engine::SceneObject& place(const std::string& name, const Vec3& position = Vec3(0)) {
        return world->place(name, position, engine::kIdentityRotation);
    }
    // One tick of one physics step each.
    void steps(int count) {
        for (int i = 0; i < count; ++i) world->tick(engine::Time::kPhysicsStep);
    }

    // The stages' wolf shape: radius 0.4, 1.2 high, its foot at `foot`.
    engine::SceneObject& wolf(const Vec3& foot, const std::string& tag = "Player") {
        engine::SceneObject& w = world->createObject(tag == "Player" ? "Wolf" : "Walker");
        w.setTag(tag);
        w.transform().setPosition(foot);
        auto& mover = w.addComponent<engine::CharacterMover>();
        mover.center = Vec3(0, 0.6f, 0);
        mover.radius = 0.4f;
        mover.height = 1.2f;
        return w;
    }
    // A loose box with a rigid body, untagged unless told.
    engine::SceneObject& looseBox(const Vec3& position, const std::string& tag = "Untagged") {
        engine::SceneObject& box = world->createObject("Loose");
        box.setTag(tag);
        box.transform().setPosition(position);
        box.addComponent<engine::BoxCollider>();
        box.addComponent<engine::RigidBody>();
        return box;
    }

    // The sound manager's source at a role's position (game/audio/source_roles.h).
    engine::AudioSource& sound(int position) {
        return *world->find("BGMManager")->getComponents<engine::AudioSource>().at(static_cast<std::size_t>(position));
    }
    std::size_t debugCount(const std::string& line) const { return world->log().count(line); }
};

}  // namespace objects_test
