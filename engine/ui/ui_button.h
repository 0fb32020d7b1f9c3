// A UI button: when pressed while shown and interactable it runs its bound
// operations in order. It keeps a pressed state for the renderer: held
// while a pointer is down on it, and a short flash after every press, so a
// press from a script shows as well as a tap.
#pragma once

#include <vector>

#include "engine/content/class_builder.h"
#include "engine/content/field_value.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiButton : public Component {
public:
    static void describe(ClassBuilder<UiButton>& d);

    static constexpr float kPressFlashSeconds = 0.1f;

    bool interactable = true;
    std::vector<BoundCall> onClick;
    // What the renderer multiplies the button's image colour by.
    Colour pressedTint{0.78f, 0.78f, 0.78f, 1};
    Colour disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    // How far the touch area reaches past the drawn box on each side, in the
    // button's own layout units: a small-looking button still takes a
    // finger-sized touch.
    Vec2 touchMargin{0, 0};

    // Runs the bound operations when the button can be pressed now (its
    // object shown, the button enabled and interactable); false otherwise.
    bool press();
    bool canBePressed() const;

    // Where the button takes touches on the canvas: its box and the margin.
    UiBox touchBox() const;

    // A pointer went down on the button, and came up again inside or outside
    // it: a tap is a press only when it ends on the button.
    void pointerDown();
    bool pointerUp(bool insideButton);

    bool isHeld() const { return held_; }
    bool showsPressed() const { return held_ || flashSeconds_ > 0; }
    Colour tint() const;

    void onFrame() override;
    void onHidden() override { held_ = false; }
    void onFocusChange(bool focused) override {
        if (!focused) held_ = false;
    }

private:
    bool held_ = false;
    float flashSeconds_ = 0;
};

}  // namespace engine
