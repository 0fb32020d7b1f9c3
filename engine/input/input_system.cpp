#include "engine/input/input.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/input/input_actions.h"
#include "engine/world/world.h"

namespace engine {

InputSystem::~InputSystem() {
    assert(assets_.empty() && "an action asset outlived the input system it reads");
}

// Handlers may build or destroy assets while they are sent to, so this
// walks a copy and skips assets destroyed on the way.
void InputSystem::update() {
    const std::vector<InputActionAsset*> snapshot = assets_;
    for (InputActionAsset* asset : snapshot)
        if (isAttached(asset)) asset->update();
}

void InputSystem::attach(InputActionAsset& asset) {
    assert(!isAttached(&asset));
    assets_.push_back(&asset);
}

void InputSystem::detach(InputActionAsset& asset) {
    auto it = std::find(assets_.begin(), assets_.end(), &asset);
    assert(it != assets_.end());
    if (it != assets_.end()) assets_.erase(it);
}

bool InputSystem::isAttached(const InputActionAsset* asset) const {
    return std::find(assets_.begin(), assets_.end(), asset) != assets_.end();
}

InputSystem& requireInputSystem(World& world) {
    return requireSystem(world.coreSystems().input, "input");
}

}  // namespace engine
