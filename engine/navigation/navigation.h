// Navigation: Recast meshes, Detour paths and agents. This header is the
// module's set-up and the settings a mesh is built for; agents are in
// nav_agent.h, and nav_mesh.h builds a mesh of one's own from a scene's
// scenery (tools: the autopilot). No Recast or Detour type is seen outside.
#pragma once

namespace engine {

class ComponentRegistry;
class World;

// The agent size and voxel grid a navigation mesh is built for. One mesh
// serves every agent of a scene, so it is built for the scene's agent size.
struct NavMeshSettings {
    float agentRadius = 0.5f;   // walls and obstacles are kept this far away
    float agentHeight = 2.0f;   // clearance needed under anything overhead
    float maxClimb = 0.4f;      // highest step walked up or down
    float maxSlope = 45.0f;     // steepest walkable ground, in degrees
    // The finest voxel grid: cells follow obstacles more closely the smaller
    // they are, but the build costs more with every cell. A field that would
    // need more than maxCells cells gets larger cells instead, which bounds
    // the build (a 200 x 200 field then has 0.6 cells and builds in about
    // 40 ms; at 0.3 it would take four times as long).
    float cellSize = 0.3f;
    int maxCells = 110000;
    float cellHeight = 0.2f;

    bool operator==(const NavMeshSettings&) const = default;
};

// Adds the navigation system: a mesh of each scene's scenery, and its agents.
void installNavigation(World& world);
void registerNavigationParts(ComponentRegistry& registry);

}  // namespace engine
