#include "engine/render/scene_looks.h"

#include <memory>

#include "engine/world/world.h"

namespace engine {

SceneLooks& installSceneLooks(World& world) {
    SceneLooks& looks = world.addSystem(std::make_unique<SceneLooks>());
    world.coreSystems().looks = &looks;
    return looks;
}

SceneLooks& sceneLooks(World& world) { return requireSystem(world.coreSystems().looks, "looks"); }

const SceneLooks& sceneLooks(const World& world) { return requireSystem(world.coreSystems().looks, "looks"); }

}  // namespace engine
