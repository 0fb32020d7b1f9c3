// An on-screen stick: a touch anywhere in its object's box puts the stick's
// base there; dragging moves the knob from the base, at most `radius`
// canvas units, and the stick reports the knob's offset as a 2D value of
// length 0 to 1 (x right, y up). Released, hidden or out of focus it
// reports (0, 0). The input module reads `value()` as a virtual stick.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class UiTouchStick : public Component {
public:
    static void describe(ClassBuilder<UiTouchStick>& d);

    float radius = 150;

    // A touch at a canvas point: taken (true) when it is inside the stick's
    // box while the stick is shown and enabled.
    bool press(Vec2 canvasPoint);
    // The held touch moved to a canvas point.
    void moveTo(Vec2 canvasPoint);
    void release();

    bool isHeld() const { return held_; }
    Vec2 value() const;
    // For drawing: the base (the touch's first point while held, else the
    // middle of the box) and the knob's offset from it.
    Vec2 basePoint() const;
    Vec2 knobOffset() const { return held_ ? knob_ : Vec2(0, 0); }

    void onHidden() override { release(); }
    void onFocusChange(bool focused) override {
        if (!focused) release();
    }

private:
    bool held_ = false;
    Vec2 base_{0, 0};
    Vec2 knob_{0, 0};
};

}  // namespace engine
