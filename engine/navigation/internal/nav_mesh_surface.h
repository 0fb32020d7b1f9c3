// Marks the part of a scene the navigation mesh is built from. Without a
// shown surface the whole scene's scenery counts; with one or more, only the
// scenery under surface objects, for the agent size of the first surface.
#pragma once

#define PAWDO_INTERNAL_OF navigation
#include "engine/content/class_builder.h"
#include "engine/internal_only.h"

#include <cstdint>

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    static void describe(ClassBuilder<NavMeshSurface>& d);

    float agentRadius = NavMeshSettings{}.agentRadius;
    float agentHeight = NavMeshSettings{}.agentHeight;
    float maxClimb = NavMeshSettings{}.maxClimb;
    float maxSlope = NavMeshSettings{}.maxSlope;
    float cellSize = NavMeshSettings{}.cellSize;
    std::int32_t maxCells = NavMeshSettings{}.maxCells;
    float cellHeight = NavMeshSettings{}.cellHeight;

    NavMeshSettings settings() const {
        return {agentRadius, agentHeight, maxClimb, maxSlope, cellSize, maxCells, cellHeight};
    }
};

}  // namespace engine
