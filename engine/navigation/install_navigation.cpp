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
    registry.add<NavAgent>("NavAgent");
    registry.add<NavMeshSurface>("NavMeshSurface");
}

}  // namespace engine
