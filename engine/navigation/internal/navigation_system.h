// The navigation of a world: the scene's navigation mesh, built from its
// scenery when first needed after a scene starts (the first physics step
// with an agent, or the first path query), and the agents it moves in its
// part of every physics step, after the components' own steps.
#pragma once

#include "engine/internal_only.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/world/engine_system.h"

namespace engine {

class NavAgent;

class NavigationSystem : public EngineSystem {
public:
    explicit NavigationSystem(World& world) : world_(&world) {}

    // The agent size for scenes without a NavMeshSurface.
    NavMeshSettings defaultSettings;

    // The corners from `from` to `to` (start and end included), or none when
    // either end is off the mesh or there is no mesh. An end out of reach
    // gives the path to the reachable point closest to it.
    std::vector<Vec3> findPath(const Vec3& from, const Vec3& to);
    // The mesh of the current scene, built now if it is due; null when the
    // scene has nothing to build it from (the reason is in the debug log).
    const NavMesh* mesh();
    // Scenery changed: the mesh is built again when next needed, and every
    // agent with a destination plans afresh on it.
    void rebuild() { buildDue_ = true; }

    void afterPhysicsStep(World& world) override;
    void beforeSceneUnload(World& world) override;
    void afterSceneLoad(World& world) override;

    void addAgent(NavAgent& agent);
    void removeAgent(NavAgent& agent);

private:
    void build();

    World* world_;
    std::unique_ptr<NavMesh> mesh_;
    bool buildDue_ = true;
    // Created agents; each removes itself when its object is deleted.
    std::vector<NavAgent*> agents_;
};

}  // namespace engine
