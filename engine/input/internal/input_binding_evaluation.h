// What an action's bindings read from the devices now. Each binding gives a
// value (a stick on every device of its layout, or a composite of buttons);
// when several controls are actuated at once the strongest drives the
// action, and nothing actuated reads exactly (0, 0).
#pragma once

#define PAWDO_INTERNAL_OF input
#include "engine/internal_only.h"

#include <optional>
#include <vector>

#include "engine/input/input_actions.h"
#include "engine/input/input_devices.h"
#include "engine/input/internal/input_binding_resolver.h"

namespace engine {

// Which bindings and devices may drive actions (an asset's binding mask and
// device list); none means all.
struct BindingFilter {
    const std::optional<InputBinding>& bindingMask;
    const std::optional<InputDeviceList>& devices;
};

Vec2 evaluateBindings(const std::vector<ActionBinding>& bindings, const std::vector<InputBinding>& mapBindings,
                      const InputDevices& devices, const BindingFilter& filter);

}  // namespace engine
