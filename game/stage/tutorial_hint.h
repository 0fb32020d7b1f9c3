// The first play's tutorial box and its "drag here" mark, once the stage
// controller has shown them: the mark steps aside while the player steers
// (a finger on the stick has its knob where the mark is), and both go for good
// once the wolf has run `runSeconds` or got `clearDistance` from its start,
// so they do not cover the course for the whole stage.
#pragma once

#include <vector>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/touch_stick.h"

namespace game {

class TutorialHint : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TutorialHint>& d);

    std::vector<engine::ObjectRef> boxes;  // placed in the scene: the box in each language
    std::vector<engine::ObjectRef> marks;  // and the mark in each language
    engine::ObjectRef wolf;
    engine::ComponentRef<engine::UiTouchStick> stick;
    float runSeconds = 2.5f;
    float clearDistance = 10;

    void onSceneStart() override;
    void onFrame() override;

private:
    void takeShownParts();
    bool trackWolf();
    bool wolfHasGoneOn() const;
    void hideAll();

    bool looked_ = false;
    engine::ObjectRef box_;   // the box and mark the controller showed, if any
    engine::ObjectRef mark_;
    engine::Vec3 start_{0, 0, 0};
    engine::Vec3 last_{0, 0, 0};
    float ran_ = 0;
};

}  // namespace game
