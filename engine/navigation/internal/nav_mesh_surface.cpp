#include "engine/navigation/internal/nav_mesh_surface.h"

#include "engine/content/component_registry.h"

namespace engine {

void NavMeshSurface::describe(ClassBuilder<NavMeshSurface>& d) {
    d.field("agentRadius", &NavMeshSurface::agentRadius)
        .field("agentHeight", &NavMeshSurface::agentHeight)
        .field("maxClimb", &NavMeshSurface::maxClimb)
        .field("maxSlope", &NavMeshSurface::maxSlope)
        .field("cellSize", &NavMeshSurface::cellSize)
        .field("maxCells", &NavMeshSurface::maxCells)
        .field("cellHeight", &NavMeshSurface::cellHeight);
}

}  // namespace engine
