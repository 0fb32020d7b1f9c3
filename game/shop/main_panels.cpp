/*
 * Finds the panel by name and clears its animator flag; a missing panel and a panel without an
 * animator both end in the caller's line.
 */
#include "game/shop/main_panels.h"

#include "engine/animation/animator.h"

namespace game {

void setMainPanelBack(engine::World& world, const char* panelName, const char* missingLine) {
    engine::SceneObject* panel = world.find(panelName);
    engine::Animator* animator = panel ? panel->getComponent<engine::Animator>() : nullptr;
    if (animator) animator->SetBool("isHomeOut", false);
    else world.log().write(missingLine);
}

}  // namespace game
