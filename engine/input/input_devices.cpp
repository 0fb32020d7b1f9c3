/*
 * Shapes stick readings, answers key reads and resets the devices. The gamepad keeps its raw stick
 * and applies the dead zone at every read, while the virtual and scripted sticks are clamped once,
 * when set. Both helpers turn a non-finite reading into zero.
 */
#include "engine/input/input_devices.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

Vec2 applyDeadZone(Vec2 raw, const StickDeadZone& zone) {
    assert(zone.min >= 0.0f && zone.max > zone.min && "a dead zone needs 0 <= min < max");
    const float length = glm::length(raw);
    // A reading that is not a number (a broken driver) counts as centred.
    if (!std::isfinite(length) || length <= zone.min) return Vec2(0.0f);
    // With the default zone a length of 0.525 gives 0.4 / 0.8 = 0.5. The length is above min here,
    // so the division below never meets zero.
    const float scaled = std::min((length - zone.min) / (zone.max - zone.min), 1.0f);
    return raw * (scaled / length);
}

Vec2 clampToUnitCircle(Vec2 value) {
    // A NaN length would fail the comparison below and let the bad value through.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) return Vec2(0.0f);
    const float length = glm::length(value);
    return length > 1.0f ? value / length : value;
}

float Keyboard::readButton(Control control) const {
    switch (control) {
        case Control::UpArrow: return isDown(Arrow::Up) ? 1.0f : 0.0f;
        case Control::DownArrow: return isDown(Arrow::Down) ? 1.0f : 0.0f;
        case Control::LeftArrow: return isDown(Arrow::Left) ? 1.0f : 0.0f;
        case Control::RightArrow: return isDown(Arrow::Right) ? 1.0f : 0.0f;
        case Control::LeftStick: return 0.0f;
    }
    return 0.0f;
}

void InputDevices::releaseAll() {
    keyboard_.releaseAll();
    gamepad_.setLeftStick(Vec2(0.0f));
    virtualStick_.release();
    scripted_.setMove(Vec2(0.0f));
}

}  // namespace engine
