/*
 * Watches how far the piece has strayed from its starting position at each physics step and, the
 * first time it is beyond the limit, runs the break, with ikkai as the latch.
 */
#include "game/stage/tower_break.h"

#include "engine/world/world.h"
#include "game/feedback/wolf_feedback.h"
#include "game/stage/controller.h"

namespace game {

void TowerBreak::onSceneStart() {
    Syoki = object().transform().position();
    ikkai = 0;
    Genzai = Syoki;
}

void TowerBreak::onPhysicsStep() {
    Genzai = object().transform().position();
    // Straight-line distance, height included: a shift of 1.5 across and 1.5 down is about 2.12
    // and breaks it, exactly 2 does not.
    if (glm::distance(Syoki, Genzai) > kBreakDistance && ikkai == 0) breakTower();
}

void TowerBreak::breakTower() {
    engine::SceneObject* wolf = world().find("Wolf");
    Controller* controller = wolf ? wolf->getComponent<Controller>() : nullptr;
    if (controller) controller->BreakTower();
    else world().log().write("TowerBreak on \"" + object().name() + "\": no Controller on \"Wolf\" to count the tower");
    // Set even when no Controller was found, so later steps do not start the break again.
    ikkai = 1;
    world().log().write("Fe");
    engine::SceneObject* tower = object().parent();
    if (!tower) {
        world().log().write("TowerBreak on \"" + object().name() + "\": the piece has no tower above it; only the piece is removed");
        tower = &object();
    }
    if (WolfFeedback* feedback = wolf ? WolfFeedback::of(*wolf) : nullptr) feedback->TowerBroken(*tower);
    world().destroy(*tower);
}

}  // namespace game
