/*
 * Adds the hunting components to the engine's registry under the names that scenes use for them,
 * with the fields and operations a scene may set or call. registerHuntingClasses is the entry
 * point. Classes with private members to expose go through HuntingClassRegistration, the struct
 * they name as a friend; the others are added directly, since their registered members are
 * accessible. A string here must stay the same when its C++ member is renamed, or scenes lose the
 * link.
 */
#include "game/hunting/register_hunting.h"

#include "game/hunting/h_reload.h"
#include "game/hunting/h_stage_manager.h"
#include "game/hunting/haunting_controller.h"
#include "game/hunting/haunting_text.h"
#include "game/hunting/random_move.h"
#include "game/hunting/random_move2.h"

namespace game {

// Registers the private fields and operations a scene may name.
struct HuntingClassRegistration {
    static void hauntingController(engine::ComponentRegistry& registry);
    static void prey(engine::ComponentRegistry& registry);
};

// Scene fields: the tuning values, the turning rate, the closed event's
// listeners and the unit id. Everything else it finds when its scene starts.
void HuntingClassRegistration::hauntingController(engine::ComponentRegistry& registry) {
    registry.add<HauntingController>("HauntingController")
        .field("playerSpeed", &HauntingController::playerSpeed)
        .field("jumpHeight", &HauntingController::jumpHeight)
        .field("rotateSpeed", &HauntingController::rotateSpeed)
        .field("OnClosedAd", &HauntingController::OnClosedAd)
        .field("adUnitId", &HauntingController::adUnitId)
        .operation("StartHaunt", &HauntingController::StartHaunt)
        .operation("StartPanelDis", &HauntingController::StartPanelDis)
        .operation("OnClickNext", &HauntingController::OnClickNext)
        .operation("OnClickReload", &HauntingController::OnClickReload)
        .operation("GameOver", &HauntingController::GameOver)
        .operation("RequestInterstitial", &HauntingController::RequestInterstitial);
}

void HuntingClassRegistration::prey(engine::ComponentRegistry& registry) {
    // A scene's hspeed lasts only outside hunting stages 0 to 4, because onSceneStart replaces it
    // from the stage table. chargeTime is not offered, so stage 0 runs on its default of 4.
    registry.add<RandomMove>("RandomMove").field("target", &RandomMove::target).field("hspeed", &RandomMove::hspeed);
    // The scene start does not reset time: with waitTime 5 and time 3, the second destination
    // comes after about 2 seconds. Of pos only Y matters, as X and Z are overwritten with each
    // destination.
    registry.add<RandomMove2>("RandomMove2")
        .field("central", &RandomMove2::central)
        .field("radius", &RandomMove2::radius)
        .field("waitTime", &RandomMove2::waitTime)
        .field("time", &RandomMove2::time)
        .field("pos", &RandomMove2::pos)
        .operation("StopHere", &RandomMove2::StopHere);
}

void registerHuntingClasses(engine::ComponentRegistry& registry) {
    HuntingClassRegistration::hauntingController(registry);
    registry.add<HStageManager>("HStageManager")
        .field("pm", &HStageManager::pm)
        .field("HWolf", &HStageManager::HWolf)
        .field("Wolf", &HStageManager::Wolf)
        .startOrder(HStageManager::kStartOrder);
    HuntingClassRegistration::prey(registry);
    registry.add<HauntingText>("HauntingText").field("HauntT", &HauntingText::HauntT);
    registry.add<HReload>("HReload").operation("OnClickReload", &HReload::OnClickReload);
}

}  // namespace game
