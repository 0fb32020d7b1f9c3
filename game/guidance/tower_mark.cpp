#include "game/guidance/tower_mark.h"

#include <cmath>

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"
#include "game/guidance/still_standing_cue.h"
#include "game/stage/tower_break.h"

namespace game {

void TowerMark::describe(engine::ClassBuilder<TowerMark>& d) {
    d.field("scatterDistance", &TowerMark::scatterDistance)
        .field("pulseSeconds", &TowerMark::pulseSeconds)
        .field("pulseSwell", &TowerMark::pulseSwell);
}

void TowerMark::onSceneStart() {
    others_.clear();
    baseScale_ = object().transform().localScale();
    engine::SceneObject* piece = markedPiece();
    engine::SceneObject* tower = piece ? piece->parent() : nullptr;
    if (!piece || !tower) return;
    markedStart_ = piece->transform().position();
    for (engine::SceneObject* other : tower->children())
        if (other != piece) others_.push_back({other->ref(), other->transform().position()});
}

void TowerMark::onFrame() {
    if (!cued_ && scatteredWhileStanding()) cue();
    pulse(world().time().frameSeconds);
}

// The marked piece still short of the distance that breaks the tower while
// another piece has left its place.
bool TowerMark::scatteredWhileStanding() const {
    const engine::SceneObject* piece = markedPiece();
    if (!piece) return false;
    if (glm::distance(piece->transform().position(), markedStart_) > TowerBreak::kBreakDistance) return false;
    for (const Piece& other : others_)
        if (const engine::SceneObject* o = other.object.get();
            o && glm::distance(o->transform().position(), other.start) > scatterDistance)
            return true;
    return false;
}

void TowerMark::cue() {
    cued_ = true;
    pulseAge_ = 0;
    if (engine::SceneObject* holder = world().find("StillStanding"))
        if (auto* words = holder->getComponent<StillStandingCue>()) words->Show();
}

void TowerMark::pulse(float dt) {
    if (!isPulsing()) return;
    pulseAge_ += dt;
    const float left = isPulsing() ? 1 - pulseAge_ / pulseSeconds : 0;
    const float beat = std::abs(std::sin(pulseAge_ * pulsesPerSecond * 3.14159265f));
    object().transform().setLocalScale(baseScale_ * (1 + pulseSwell * beat * left));
}

}  // namespace game
