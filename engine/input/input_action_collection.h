// The interfaces a wrapper around an action asset implements: the
// collection of its actions (all forwarded to the asset) and disposal.
// The operations keep the names the game's wrapper is known by.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_devices.h"

namespace engine {

class InputActionCollection {
public:
    virtual ~InputActionCollection() = default;

    virtual std::optional<InputBinding> bindingMask() const = 0;
    virtual void bindingMask(std::optional<InputBinding> mask) = 0;
    virtual std::optional<InputDeviceList> devices() const = 0;
    virtual void devices(std::optional<InputDeviceList> devices) = 0;
    virtual const std::vector<InputControlScheme>& controlSchemes() const = 0;
    virtual bool Contains(const InputAction& action) const = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // The actions of the collection, to iterate over.
    virtual std::vector<InputAction*> GetEnumerator() const = 0;
};

class Disposable {
public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
