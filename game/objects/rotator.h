// A spinner: turns itself about its own up axis at `speed` degrees per
// second, every frame by the frame's (scaled) duration.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class Rotator : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Rotator>& d);

    float speed = 0;  // degrees per second

    void onFrame() override;
};

}  // namespace game
