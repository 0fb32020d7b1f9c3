// A wheel: while `isRotating` is set, turns itself every frame by the
// angles `rotateDirection` x `rotateSpeed` x the frame's (scaled) duration,
// about its own axes. Cleared, it holds its angle; set again, it goes on
// from there.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace game {

class WheelController : public engine::Component {
public:
    static void describe(engine::ClassBuilder<WheelController>& d);

    engine::Vec3 rotateDirection{0, 0, 0};  // axis weights of the turn
    float rotateSpeed = 0;  // degrees per second per unit of rotateDirection
    bool isRotating = false;

    void onFrame() override;
};

}  // namespace game
