// HauntingController: the start panel, the results panel's Next and Retry,
// GameOver and the hunting interstitial's handlers. Next and Retry reload
// the hunting scene, which reads the hunting stage afresh.
#include <string>

#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"
#include "game/hunting/h_stage_manager.h"
#include "game/hunting/haunting_controller.h"
#include "game/services/analytics_events.h"
#include "game/stage/reload_inste.h"
#include "game/stage/results_panel.h"

namespace game {

namespace {

constexpr float kReloadFadeSeconds = 0.25f;

}  // namespace

void HauntingController::StartHaunt() {
    setObjectShown(StartPanel, false);
    engine::SceneObject* holder = findScreenObject(world(), "HStageManager", reporter());
    HStageManager* stages = holder ? holder->getComponent<HStageManager>() : nullptr;
    if (stages) stages->StartHaunt();
    else if (holder) report("scene object \"HStageManager\" has no HStageManager");
}

void HauntingController::StartPanelDis() { setObjectShown(StartPanel, true); }

// The catch has already advanced the hunting stage; after a failure the
// same stage plays again.
void HauntingController::OnClickNext() {
    world().fadeToScene(std::string(scenes::HauntingMode2), kReloadFadeSeconds);
}

// From hunting stage 1 on each retry counts towards the retry interstitial;
// the retry that starts a new count prepares a fresh advert for it.
void HauntingController::OnClickReload() {
    engine::SaveStore& store = world().store();
    clearnum = store.readInt(keys::HNow);
    events::log(world(), events::restartH(clearnum));
    if (store.readInt(keys::HNow) >= 1) {
        store.writeInt(keys::Reload, store.readInt(keys::Reload) + 1);
        if (store.readInt(keys::Reload) == 1) {
            engine::SceneObject* holder = findScreenObject(world(), "InsteReload", reporter());
            ReloadInste* retryAdvert = holder ? holder->getComponent<ReloadInste>() : nullptr;
            if (retryAdvert) retryAdvert->RequestInterstitial();
            else if (holder) report("scene object \"InsteReload\" has no ReloadInste");
            world().log().write("fef0");
        }
    }
    world().releaseUnusedResources();
    onDisable();
    world().fadeToScene(std::string(scenes::HauntingMode2), kReloadFadeSeconds);
}

// An advert that is not there, not loaded or does not show never holds up
// the results.
void HauntingController::GameOver() {
    if (interstitial.isLoaded() && interstitial.show()) return;
    showResultsAsCleared(ClearFail, Clear, Fail);
}

void HauntingController::RequestInterstitial() { interstitial.request(); }

void HauntingController::HandleOnAdLoaded(const engine::AdEvent& /*args*/) { interstitial.loadedSteps(); }

void HauntingController::HandleOnAdFailedToLoad(const engine::AdEvent& /*args*/) {
    interstitial.failedToLoadSteps();
}

void HauntingController::HandleOnAdClosed(const engine::AdEvent& /*args*/) {
    interstitial.closedSteps(OnClosedAd);
    showResultsAsCleared(ClearFail, Clear, Fail);
    tellSound(&BGMManager::PauseBGM1);
}

}  // namespace game
