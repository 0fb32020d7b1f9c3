/*
 * Gathers the stage's standing geometry and has a navigation mesh built from it, sized to the
 * wolf's body. Each live object passes its colliders through a filter that drops them, adds them
 * as they are or adds them as tall footprints. With KeepOff, the discs swept by turning walls
 * follow as prisms. The geometry is collected afresh on every call, so a mesh shows the stage only
 * as it stood when built.
 */
#include "app/sim/autopilot_map.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "app/sim/autopilot_shapes.h"
#include "app/sim/autopilot_watch.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"

namespace sim {

namespace {

// Room kept beside walls beyond the wolf's own radius: the mover keeps a
// skin's width, and a path that grazes a corner wastes steps sliding.
constexpr float kWallRoom = 0.15f;

bool isHazard(const engine::SceneObject& object, const engine::Collider& collider) {
    return collider.isTrigger && (object.tag() == "Damage" || object.tag() == "Damage2");
}

void addObject(engine::NavGeometry& geometry, const engine::SceneObject& object, const StageWatch& watch,
               HazardRule hazards) {
    for (const engine::Collider* collider : object.getComponents<engine::Collider>()) {
        if (!collider->isEnabled() || collider->isMover() || watch.isWatchedOnly(*collider)) continue;
        // Hazards are tested before scenery, so under Cross a damage volume is dropped altogether
        // and cannot slip in as an ordinary solid.
        if (isHazard(object, *collider)) {
            if (hazards == HazardRule::KeepOff) addTallFootprint(geometry, *collider);
        } else if (collider->isScenery()) {
            engine::addCollider(geometry, *collider);
        }
    }
}

// An octagon round the disc, solid from under the floor to far above.
void addSweep(engine::NavGeometry& geometry, const Sweep& sweep) {
    constexpr int kSides = 8;
    // The corners lie outside the disc so that the flat sides just touch it: radius 2 puts them at
    // about 2.16.
    const float outer = sweep.radius / std::cos(glm::pi<float>() / kSides);
    engine::NavPrism prism;
    for (int i = 0; i < kSides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSides;
        prism.outline.push_back(sweep.centre + outer * engine::Vec2(std::cos(angle), std::sin(angle)));
    }
    prism.low = kFootprintLow;
    prism.high = kFootprintHigh;
    geometry.prisms.push_back(std::move(prism));
}

}  // namespace

std::unique_ptr<engine::NavMesh> buildStageMesh(const engine::World& world, const StageWatch& watch,
                                                const WolfBody& body, HazardRule hazards, std::string& error) {
    engine::NavGeometry geometry;
    for (const engine::SceneObject* object : world.objects())
        if (object->isShown() && !object->isDestroyed()) addObject(geometry, *object, watch, hazards);
    if (hazards == HazardRule::KeepOff)
        for (const Sweep& sweep : watch.sweeps(body)) addSweep(geometry, sweep);
    engine::NavMeshSettings settings;
    settings.agentRadius = body.radius + kWallRoom;
    // A body 0.6 high is planned for as 1.0 and one 3 high as 2.0.
    settings.agentHeight = std::clamp(body.top - body.bottom, 1.0f, 2.0f);
    settings.maxClimb = 0.3f;
    return engine::NavMesh::build(geometry, settings, error);
}

// Height differences are ignored: from (0, 0, 0) to (3, 5, 4) counts 5. An empty path or a single
// corner gives 0.
float pathLength(const std::vector<engine::Vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const engine::Vec3 step = corners[i] - corners[i - 1];
        length += glm::length(engine::Vec2(step.x, step.z));
    }
    return length;
}

}  // namespace sim
