// Input: the input system and its set-up, and the error a broken action
// asset text raises. Actions are in input_actions.h, devices in
// input_devices.h.
//
// The input system of a world: the devices every action reads, and the
// tick that moves the live assets' actions on (their phases and
// notifications) at the start of every tick, before any physics step. The
// desktop build feeds the devices from SDL and the on-screen stick; tests,
// bots and pawdo-sim hold the scripted stick.
#pragma once

#include <vector>

#include "engine/content/content_error.h"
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
// called) is a set-up mistake that stops with the system's name.
InputSystem& requireInputSystem(World& world);

// Adds the input system (the devices and the actions' tick) as a service.
void installInput(World& world);

// A broken action asset text: where in it (a JSON path) and what is wrong,
// as one message ("PlayerControll: /maps/0/bindings/2/path: <Keyboard> has
// no control \"upArow\""). It is a content error, so tools report it as one.
class InputAssetError : public ContentError {
public:
    using ContentError::ContentError;
};

}  // namespace engine
