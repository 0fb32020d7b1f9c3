// One action of an action map: a 2D value read from its bindings, enabled
// and disabled, with started, performed and canceled notifications. Polling
// (readValue) sees the devices as they are now; the notifications follow
// the value as the input system updates the action once per tick.
#pragma once

#include <string>
#include <vector>

#include "engine/input/input_binding.h"
#include "engine/input/input_binding_resolver.h"
#include "engine/input/input_callback_context.h"
#include "engine/input/input_notification.h"

namespace engine {

class InputActionMap;

class InputAction {
public:
    InputAction(InputActionMap& map, InputActionDefinition definition, std::vector<ActionBinding> bindings);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return definition_.name; }
    const std::string& id() const { return definition_.id; }
    const std::string& type() const { return definition_.type; }
    const std::string& expectedControlType() const { return definition_.expectedControlType; }
    const std::string& processors() const { return definition_.processors; }
    const std::string& interactions() const { return definition_.interactions; }
    InputActionMap& actionMap() const { return map_; }

    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    void enable();
    // An action disabled while actuated sends canceled first.
    void disable();
    InputActionPhase phase() const { return phase_; }

    // The value from the devices now: exactly (0, 0) while no bound control
    // is actuated, and while the action is disabled.
    Vec2 readValue() const;

    InputNotification started;
    InputNotification performed;
    InputNotification canceled;

    // Moves the phase on from the current value, sending notifications.
    void update();

private:
    void send(const InputNotification& notification, InputActionPhase phase, Vec2 value);

    InputActionMap& map_;
    InputActionDefinition definition_;
    std::vector<ActionBinding> bindings_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vec2 lastValue_{0.0f};  // the value last performed
};

}  // namespace engine
