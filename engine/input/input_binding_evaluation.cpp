/*
 * Computes an action's 2D value from its resolved bindings and the current device readings.
 * evaluateBindings visits each binding with an Evaluator, which has one call operator for a stick
 * and one for a composite of buttons, and keeps the longest result. The filter acts twice: its
 * mask drops bindings and its device list drops devices.
 */
#include "engine/input/internal/input_binding_evaluation.h"

#include <algorithm>

namespace engine {

namespace {

class Evaluator {
public:
    Evaluator(const std::vector<InputBinding>& mapBindings, const InputDevices& devices, const BindingFilter& filter)
        : mapBindings_(mapBindings), devices_(devices.all()), filter_(filter) {}

    Vec2 operator()(const BoundControl& bound) const {
        if (!masked(bound.binding)) return Vec2(0.0f);
        Vec2 strongest(0.0f);
        for (const InputDevice* device : usable(bound.path.layout)) {
            const Vec2 value = device->readStick(bound.path.control);
            // The comparison is strict, so the first of several equally long values is kept.
            if (glm::length(value) > glm::length(strongest)) strongest = value;
        }
        return strongest;
    }

    // Digital and normalised: two arrows at right angles give a diagonal of
    // length 1, opposite arrows cancel out.
    Vec2 operator()(const BoundComposite& composite) const {
        float up = 0, down = 0, left = 0, right = 0;
        for (const CompositePart& part : composite.parts) {
            // The mask is tested for each part and not for the composite's own binding, so a mask
            // can leave just some of the directions working.
            if (!masked(part.binding)) continue;
            float& slot = part.direction == CompositeDirection::Up     ? up
                          : part.direction == CompositeDirection::Down ? down
                          : part.direction == CompositeDirection::Left ? left
                                                                       : right;
            // Takes the largest reading over devices and over parts of the same direction: two
            // parts bound to up, both reading 1, give 1 and not 2.
            for (const InputDevice* device : usable(part.path.layout))
                slot = std::max(slot, device->readButton(part.path.control));
        }
        const Vec2 value(right - left, up - down);
        // Zero is returned as it is because normalising it would divide by a length of 0.
        // Otherwise the strength is lost: right at 0.3 alone gives (1, 0), and up and right at 1
        // give about (0.707, 0.707).
        return value == Vec2(0.0f) ? value : glm::normalize(value);
    }

private:
    // `binding` is an index, so mapBindings_ must be the list the bindings were resolved from, in
    // the same order.
    bool masked(std::size_t binding) const {
        return !filter_.bindingMask || matchesBindingMask(mapBindings_[binding], *filter_.bindingMask);
    }

    std::vector<const InputDevice*> usable(DeviceLayout layout) const {
        std::vector<const InputDevice*> found;
        for (const InputDevice* device : devices_) {
            if (device->layout() != layout) continue;
            // Without a device list every device passes; an empty list lets none through.
            if (filter_.devices && std::find(filter_.devices->begin(), filter_.devices->end(), device) ==
                                       filter_.devices->end())
                continue;
            found.push_back(device);
        }
        return found;
    }

    const std::vector<InputBinding>& mapBindings_;
    std::vector<const InputDevice*> devices_;
    const BindingFilter& filter_;
};

}  // namespace

Vec2 evaluateBindings(const std::vector<ActionBinding>& bindings, const std::vector<InputBinding>& mapBindings,
                      const InputDevices& devices, const BindingFilter& filter) {
    const Evaluator evaluate(mapBindings, devices, filter);
    Vec2 strongest(0.0f);
    for (const ActionBinding& binding : bindings) {
        const Vec2 value = std::visit(evaluate, binding);
        // Bindings compete and are not added up: a stick at length 0.5 loses to a composite at
        // length 1.
        if (glm::length(value) > glm::length(strongest)) strongest = value;
    }
    return strongest;
}

}  // namespace engine
