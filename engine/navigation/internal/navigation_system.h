// The navigation of a world: the scene's navigation mesh, made ready from
// its scenery when first needed after a scene starts (the first physics step
// with an agent, or the first path query), and the agents it moves in its
// part of every physics step, after the components' own steps.
//
// Building a mesh takes tens of milliseconds, so it is not done in a played
// frame when it can be helped: a scene with agents builds its mesh as it
// loads (behind the fade), and the last mesh is kept with the scenery and
// settings it came from. When the mesh is needed the scenery is gathered
// again and the kept mesh serves if nothing changed; the same scenery makes
// the same mesh, so this only saves the time.
#pragma once

#define PAWDO_INTERNAL_OF navigation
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
    // Scenery changed: the mesh is made ready again when next needed (built
    // anew if the scenery differs from the kept mesh's), and every agent with
    // a destination plans afresh on it.
    void rebuild() { buildDue_ = true; }

    void afterPhysicsStep(World& world) override;
    void beforeSceneUnload(World& world) override;
    void afterSceneLoad(World& world) override;

    void addAgent(NavAgent& agent);
    void removeAgent(NavAgent& agent);

private:
    // What a mesh is built from: equal sources give equal meshes.
    struct MeshSource {
        NavGeometry geometry;
        NavMeshSettings settings;
        bool operator==(const MeshSource&) const = default;
    };

    MeshSource currentSource() const;
    // Builds the mesh of `source` unless the kept one came from it.
    void keepMeshFor(MeshSource source);
    void build();

    World* world_;
    std::unique_ptr<NavMesh> mesh_;
    std::string error_;  // why there is no mesh_, when there is none
    MeshSource source_;
    bool hasSource_ = false;  // mesh_ or error_ belongs to source_
    bool buildDue_ = true;
    // Created agents; each removes itself when its object is deleted.
    std::vector<NavAgent*> agents_;
};

}  // namespace engine
