/*
 * Moves an action through its phases and tells its listeners. update() compares the polled value
 * with the last one sent to decide which notification is due. Handlers run inside send() and may
 * change the phase, so it is set before they run and checked again after.
 */
#include "engine/input/input_actions.h"

#include "engine/input/internal/input_binding_evaluation.h"

namespace engine {

InputAction::InputAction(InputActionMap& map, InputActionDefinition definition,
                         std::unique_ptr<const ActionBindings> bindings)
    : map_(map), definition_(std::move(definition)), bindings_(std::move(bindings)) {}

InputAction::~InputAction() = default;

void InputAction::enable() {
    // Enabling twice must not put a held action back to Waiting, or it would start again.
    if (enabled()) return;
    // A control already held when the action is enabled starts it at the next update.
    phase_ = InputActionPhase::Waiting;
    lastValue_ = Vec2(0.0f);
}

void InputAction::disable() {
    if (!enabled()) return;
    const bool held = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    if (held) send(canceled, InputActionPhase::Canceled, Vec2(0.0f));
    // Set after canceled is sent, so the action ends disabled even if a handler enabled it again.
    phase_ = InputActionPhase::Disabled;
    lastValue_ = Vec2(0.0f);
}

Vec2 InputAction::readValue() const {
    if (!enabled()) return Vec2(0.0f);
    const InputActionAsset& asset = map_.asset();
    // Mask and device list are taken from the asset at each read, so a change to them counts from
    // the next one.
    return evaluateBindings(bindings_->list, map_.bindings(), asset.inputDevices(),
                            BindingFilter{asset.bindingMask(), asset.devices()});
}

// A handler may disable the action; every step checks it is still enabled.
void InputAction::update() {
    if (!enabled()) return;
    const Vec2 value = readValue();
    const bool actuated = value != Vec2(0.0f);
    // Going from (0, 0) to (1, 0) sends started and performed in one update; staying there sends
    // nothing, (0, 1) sends performed, and (0, 0) sends canceled.
    if (phase_ == InputActionPhase::Waiting && actuated) {
        lastValue_ = value;
        send(started, InputActionPhase::Started, value);
        if (phase_ != InputActionPhase::Started) return;
        send(performed, InputActionPhase::Performed, value);
    } else if (phase_ == InputActionPhase::Performed && actuated && value != lastValue_) {
        lastValue_ = value;
        send(performed, InputActionPhase::Performed, value);
    } else if (phase_ == InputActionPhase::Performed && !actuated) {
        lastValue_ = Vec2(0.0f);
        send(canceled, InputActionPhase::Canceled, value);
        // A canceled handler may have disabled the action; Waiting must not overwrite that.
        if (phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
    }
}

void InputAction::send(const InputNotification& notification, InputActionPhase phase, Vec2 value) {
    phase_ = phase;
    notification.send(InputCallbackContext{this, phase, value});
}

}  // namespace engine
