// A flat field for navigation tests: a game world (every engine system, no
// scene) with a ground box whose top is at height 0, and helpers to put
// scenery and agents on it.
#pragma once

#include <memory>
#include <string>

#include "engine/navigation/internal/navigation_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace navigation_test {

struct Footprint {  // an obstacle's extent on the ground plane
    float minX, maxX, minZ, maxZ;
    bool contains(const engine::Vec3& p, float margin) const {
        return p.x > minX - margin && p.x < maxX + margin && p.z > minZ - margin && p.z < maxZ + margin;
    }
};

struct NavField {
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world =
        game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});

    // A square ground `size` across (none for 0).
    explicit NavField(float size = 40.0f) {
        if (size > 0) box("Ground", {0, -0.5f, 0}, {size, 1, size});
    }

    engine::NavigationSystem& navigation() { return *world->coreSystems().navigation; }

    engine::BoxCollider& box(std::string name, const engine::Vec3& centre, const engine::Vec3& size,
                             engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = world->createObject(std::move(name), parent);
        object.transform().setPosition(centre);
        auto& collider = object.addComponent<engine::BoxCollider>();
        collider.size = size;
        return collider;
    }

    // A box standing on the ground, `height` tall.
    Footprint obstacle(const engine::Vec3& centre, float sizeX, float sizeZ, float height = 2.0f) {
        box("Obstacle", {centre.x, height / 2, centre.z}, {sizeX, height, sizeZ});
        return {centre.x - sizeX / 2, centre.x + sizeX / 2, centre.z - sizeZ / 2, centre.z + sizeZ / 2};
    }

    engine::NavAgent& agent(const engine::Vec3& at) {
        engine::SceneObject& object = world->createObject("Agent");
        object.transform().setPosition(at);
        return object.addComponent<engine::NavAgent>();
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) world->tick(engine::Time::kPhysicsStep);
    }
};

inline float flatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace navigation_test
