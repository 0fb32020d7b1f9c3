/*
 * Connects navigation to a world and to content. One function adds the NavigationSystem and stores
 * its address in the world's core systems; the other registers the agent and surface components,
 * tying each field name to a member.
 */
#include "engine/navigation/navigation.h"

#include <memory>

#include "engine/content/component_registry.h"
#include "engine/navigation/internal/nav_mesh_surface.h"
#include "engine/navigation/internal/navigation_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/world/world.h"

namespace engine {

// The system keeps a pointer to the world passed here, so it must not be used after that world is
// gone.
void installNavigation(World& world) { world.coreSystems().navigation = &world.addSystem(std::make_unique<NavigationSystem>(world)); }

void registerNavigationParts(ComponentRegistry& registry) {
    registry.add<NavAgent>("NavAgent")
        .field("speed", &NavAgent::speed)
        .field("acceleration", &NavAgent::acceleration)
        .field("angularSpeed", &NavAgent::angularSpeed)
        .field("stoppingDistance", &NavAgent::stoppingDistance)
        .field("baseOffset", &NavAgent::baseOffset)
        .field("autoBraking", &NavAgent::autoBraking)
        .field("isStopped", &NavAgent::isStopped);
    // The same seven members feed NavMeshSurface::settings(), which fills NavMeshSettings by
    // position, so a new setting needs a place there as well as a row here.
    registry.add<NavMeshSurface>("NavMeshSurface")
        .field("agentRadius", &NavMeshSurface::agentRadius)
        .field("agentHeight", &NavMeshSurface::agentHeight)
        .field("maxClimb", &NavMeshSurface::maxClimb)
        .field("maxSlope", &NavMeshSurface::maxSlope)
        .field("cellSize", &NavMeshSurface::cellSize)
        .field("maxCells", &NavMeshSurface::maxCells)
        .field("cellHeight", &NavMeshSurface::cellHeight);
}

}  // namespace engine
