// A bare world with physics installed, the parts the physics tests build
// scenes from, and a component that writes down every physics notice its
// object hears.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/test_components.h"

namespace physics_test {

using engine::Vec3;

// Writes "entered:Other", "stays:Other", "left:Other", "collision:Other",
// "hit:Other" as its object hears them.
class Notices : public engine::Component {
public:
    std::vector<std::string> heard;
    std::vector<engine::Collision> collisions;
    std::vector<engine::MoverHit> hits;

    void onTriggerEntered(engine::Collider& other) override { note("entered", other); }
    void onTriggerStays(engine::Collider& other) override { note("stays", other); }
    void onTriggerLeft(engine::Collider& other) override { note("left", other); }
    void onCollision(const engine::Collision& c) override {
        collisions.push_back(c);
        heard.push_back("collision:" + c.object->name());
    }
    void onMoverHit(const engine::MoverHit& hit) override {
        hits.push_back(hit);
        heard.push_back("hit:" + hit.object->name());
    }

    int count(const std::string& what) const {
        int n = 0;
        for (const std::string& h : heard) n += h == what;
        return n;
    }

private:
    void note(const char* what, const engine::Collider& other) { heard.push_back(std::string(what) + ":" + other.object().name()); }
};

// Runs a function in every physics step of its object (a moving wall, a walker).
class EveryStep : public engine::Component {
public:
    std::function<void(engine::SceneObject&)> step;
    void onPhysicsStep() override {
        if (step) step(object());
    }
};

struct PhysicsWorld {
    testing_support::TestWorld base;
    engine::PhysicsSystem* physics = nullptr;

    PhysicsWorld() {
        engine::installPhysics(*base);
        physics = engine::PhysicsSystem::of(*base);
    }
    explicit PhysicsWorld(const std::filesystem::path& contentDir) : base(contentDir) {
        engine::installPhysics(*base);
        physics = engine::PhysicsSystem::of(*base);
    }

    engine::World& world() { return *base; }
    // One tick of one physics step each.
    void steps(int count) { base.tick(count); }

    engine::SceneObject& object(const std::string& name, const Vec3& position) {
        engine::SceneObject& o = world().createObject(name);
        o.transform().setPosition(position);
        return o;
    }
    engine::BoxCollider& box(const std::string& name, const Vec3& position, const Vec3& size, bool trigger = false) {
        auto& collider = object(name, position).addComponent<engine::BoxCollider>();
        collider.size = size;
        collider.isTrigger = trigger;
        return collider;
    }
    engine::RigidBody& body(engine::SceneObject& o, float mass = 1.0f, bool gravity = true) {
        auto& rb = o.addComponent<engine::RigidBody>();
        rb.setMass(mass);
        rb.setUseGravity(gravity);
        return rb;
    }
    // The wolf's shape: radius 0.5, 2 high, standing with its foot at `foot`.
    engine::CharacterMover& mover(const std::string& name, const Vec3& foot) {
        auto& m = object(name, foot + Vec3(0, 1, 0)).addComponent<engine::CharacterMover>();
        m.radius = 0.5f;
        m.height = 2.0f;
        return m;
    }
    // A floor whose top is at y = 0.
    engine::BoxCollider& floor() { return box("Floor", Vec3(0, -0.5f, 0), Vec3(100, 1, 100)); }
    Notices& listen(engine::SceneObject& o) { return o.addComponent<Notices>(); }
    EveryStep& everyStep(engine::SceneObject& o, std::function<void(engine::SceneObject&)> step) {
        auto& e = o.addComponent<EveryStep>();
        e.step = std::move(step);
        return e;
    }
};

}  // namespace physics_test
