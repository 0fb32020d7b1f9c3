#include "engine/ui/touch_stick.h"

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void UiTouchStick::describe(ClassBuilder<UiTouchStick>& d) {
    d.field("radius", &UiTouchStick::radius);
}

bool UiTouchStick::press(Vec2 canvasPoint) {
    if (!isEnabled() || !object().isShown() || object().isDestroyed()) return false;
    if (!canvasBox(object()).contains(canvasPoint)) return false;
    held_ = true;
    base_ = canvasPoint;
    knob_ = {0, 0};
    return true;
}

void UiTouchStick::moveTo(Vec2 canvasPoint) {
    if (!held_) return;
    knob_ = canvasPoint - base_;
    const float length = glm::length(knob_);
    // With a radius of 150, an offset of (300, 0) becomes (150, 0), which value() reports as (1,
    // 0).
    if (length > radius) knob_ *= radius / length;
}

void UiTouchStick::release() {
    held_ = false;
    knob_ = {0, 0};
}

Vec2 UiTouchStick::value() const {
    if (!held_ || radius <= 0) return {0, 0};
    return knob_ / radius;
}

Vec2 UiTouchStick::basePoint() const { return held_ ? base_ : canvasBox(object()).centre(); }

}  // namespace engine
