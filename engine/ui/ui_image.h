// A UI image: a flat colour filling its object's box in one of a few
// shapes (the game ships no picture files): a rectangle, a panel with
// rounded corners, a ring (the stamina ring) or a filled circle. Ring and
// circle sit centred in the box at the size of its shorter side.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_choices.h"

namespace engine {

class UiImage : public Component {
public:
    static void describe(ClassBuilder<UiImage>& d);

    Colour colour{1, 1, 1, 1};
    UiShape shape = UiShape::Rect;
    // How much of the shape is drawn, 0 to 1: clockwise from the top for a
    // ring or circle, from the left for a rectangle or panel.
    float fillAmount = 1;
    float cornerRadius = 32;   // panel corners, canvas units
    float ringThickness = 24;  // ring width, canvas units
};

}  // namespace engine
