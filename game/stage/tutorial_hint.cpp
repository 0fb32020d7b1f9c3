#include "game/stage/tutorial_hint.h"

#include <glm/geometric.hpp>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace game {

void TutorialHint::describe(engine::ClassBuilder<TutorialHint>& d) {
    d.field("boxes", &TutorialHint::boxes)
        .field("marks", &TutorialHint::marks)
        .field("wolf", &TutorialHint::wolf)
        .field("stick", &TutorialHint::stick)
        .field("runSeconds", &TutorialHint::runSeconds)
        .field("clearDistance", &TutorialHint::clearDistance);
}

namespace {

// Slower than this (units a second) the wolf counts as standing.
constexpr float kRunningSpeed = 0.5f;

engine::ObjectRef firstShown(const std::vector<engine::ObjectRef>& parts) {
    for (const engine::ObjectRef& part : parts)
        if (engine::SceneObject* object = part.get(); object && object->shownSelf()) return part;
    return {};
}

}  // namespace

void TutorialHint::onSceneStart() {
    if (!wolf) world().log().write("TutorialHint: no wolf set");
}

// The controller decides at its own scene start which box shows; the first
// frame sees its choice.
void TutorialHint::takeShownParts() {
    looked_ = true;
    box_ = firstShown(boxes);
    mark_ = firstShown(marks);
    if (engine::SceneObject* w = wolf.get()) start_ = last_ = w->transform().position();
}

// Adds this frame's running; true while the wolf is on the move.
bool TutorialHint::trackWolf() {
    engine::SceneObject* w = wolf.get();
    if (!w) return false;
    const engine::Vec3 at = w->transform().position();
    const float seconds = world().time().frameSeconds;
    const bool running = seconds > 0 && glm::distance(at, last_) > kRunningSpeed * seconds;
    if (running) ran_ += seconds;
    last_ = at;
    return running;
}

bool TutorialHint::wolfHasGoneOn() const {
    return ran_ >= runSeconds || glm::distance(last_, start_) >= clearDistance;
}

void TutorialHint::hideAll() {
    if (engine::SceneObject* b = box_.get()) b->setShown(false);
    if (engine::SceneObject* m = mark_.get()) m->setShown(false);
    box_ = {};
    mark_ = {};
}

// The mark steps aside while the stick is held or the wolf runs (the
// scripted and keyboard sticks hold no on-screen knob but steer all the same).
void TutorialHint::onFrame() {
    if (!looked_) takeShownParts();
    if (!box_ && !mark_) return;
    const bool running = trackWolf();
    if (wolfHasGoneOn()) {
        hideAll();
        return;
    }
    const engine::UiTouchStick* touch = stick.get();
    const bool steering = running || (touch && touch->isHeld());
    if (engine::SceneObject* m = mark_.get()) m->setShown(!steering);
}

}  // namespace game
