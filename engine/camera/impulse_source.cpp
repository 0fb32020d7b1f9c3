#include "engine/camera/impulse_source.h"

#include <cmath>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void ImpulseSource::describe(ClassBuilder<ImpulseSource>& d) {
    d.field("amplitude", &ImpulseSource::amplitude)
        .field("duration", &ImpulseSource::duration)
        .field("frequency", &ImpulseSource::frequency)
        .field("direction", &ImpulseSource::direction)
        .operation("GenerateImpulse", &ImpulseSource::GenerateImpulse);
}

namespace {

constexpr float kTwoPi = 6.28318530718f;

}  // namespace

void ImpulseSource::GenerateImpulse() {
    // A positive duration is what keeps the division in offsetAt valid.
    if (duration <= 0.0f || amplitude == 0.0f) return;
    shaking_ = true;
    elapsed_ = 0.0f;
    offset_ = offsetAt(0.0f);
}

void ImpulseSource::onFrame() {
    if (!shaking_) return;
    elapsed_ += world().time().unscaledFrameSeconds;
    if (elapsed_ >= duration) {
        stop();
        return;
    }
    offset_ = offsetAt(elapsed_);
}

void ImpulseSource::onHidden() { stop(); }

void ImpulseSource::stop() {
    shaking_ = false;
    elapsed_ = 0.0f;
    offset_ = Vec3(0.0f);
}

Vec3 ImpulseSource::offsetAt(float seconds) const {
    const float length = glm::length(direction);
    if (length == 0.0f) return Vec3(0.0f);
    // A swing that starts at full strength and fades to nothing by `duration`.
    const float fade = 1.0f - seconds / duration;
    const float swing = portable::cos(kTwoPi * frequency * seconds);
    return direction / length * (amplitude * fade * fade * swing);
}

}  // namespace engine
