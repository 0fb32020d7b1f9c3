// A UI model view: a model of the world's model registry (by name and
// look) drawn inside its object's box, standing and turning about its
// upright axis, posed by one of its clips, as a portrait on a panel. The
// renderer draws it in the UI's order, so what is painted after it lies on
// top; headless worlds keep only the settings.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace engine {

class UiModel : public Component {
public:
    static void describe(ClassBuilder<UiModel>& d);

    std::string model;
    std::int32_t look = 0;
    std::string clip;         // the pose played in a loop ("" for the rest pose)
    float clipSeconds = 2;    // one round of the clip
    float turnSpeed = 40;     // degrees a second, about the upright axis
    float startAngle = 150;   // degrees: 180 faces the viewer
};

}  // namespace engine
