// A camera shake: GenerateImpulse starts one short swing along `direction`
// that dies out over `duration`. The shake is an offset read by the cameras
// on this object or under it (and by tests); it never moves a transform.
// It runs on unscaled time, so a slowed or paused game does not leave the
// view shaken.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class ImpulseSource : public Component {
public:
    static void describe(ClassBuilder<ImpulseSource>& d);

    float amplitude = 0.25f;             // the first, largest swing, in units
    float duration = 0.35f;              // seconds until the shake is over
    float frequency = 15.0f;             // swings per second
    Vec3 direction{0.0f, -1.0f, 0.0f};   // world space; a hit jolts the view down first

    // One shake per call; a call during a shake starts it again at full strength.
    void GenerateImpulse();
    bool isShaking() const { return shaking_; }
    // Zero when not shaking (or disabled).
    Vec3 currentOffset() const { return isEnabled() ? offset_ : Vec3(0.0f); }

    void onFrame() override;
    void onHidden() override;

private:
    void stop();
    Vec3 offsetAt(float seconds) const;

    bool shaking_ = false;
    float elapsed_ = 0.0f;
    Vec3 offset_{0.0f};
};

}  // namespace engine
