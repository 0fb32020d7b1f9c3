// The input system of a world: the devices every action reads, and the
// tick that moves the live assets' actions on (their phases and
// notifications) at the start of every tick, before any physics step. The
// desktop build feeds the devices from SDL and the on-screen stick; tests,
// bots and pawdo-sim hold the scripted stick.
#pragma once

#include <vector>

#include "engine/input/input_devices.h"
#include "engine/world/engine_system.h"

namespace engine {

class InputActionAsset;
class World;

class InputSystem : public EngineSystem {
public:
    InputSystem() = default;
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    InputDevices& devices() { return devices_; }
    const InputDevices& devices() const { return devices_; }

    // Every live asset's actions, in the order the assets were built.
    void update();
    void advanceUnscaled(World&, float) override { update(); }

    // Assets attach themselves when built and detach when destroyed.
    void attach(InputActionAsset& asset);
    void detach(InputActionAsset& asset);
    std::size_t assetCount() const { return assets_.size(); }

private:
    bool isAttached(const InputActionAsset* asset) const;

    InputDevices devices_;
    std::vector<InputActionAsset*> assets_;
};

// The world's input system; a world without one (installInput was not
// called) is a set-up mistake and throws std::logic_error.
InputSystem& requireInputSystem(World& world);

}  // namespace engine
