// Controller: the buttons of the results panel and of the panels that may
// come before it (review question, special offer). Next, Retry and a paid
// skip reload the stage scene, which reads the save store afresh.
#include <string>

#include "engine/routines/routines.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"
#include "game/services/analytics_events.h"
#include "game/stage/controller.h"
#include "game/stage/reload_inste.h"
#include "game/stage/results_panel.h"

namespace game {

namespace {

constexpr float kReloadFadeSeconds = 0.25f;

}  // namespace

// The stage to load was already saved as next, by the goal or the skip.
void Controller::OnClickNext() { reloadStageScene(); }

// Each retry from stage 2 on counts towards the retry interstitial; the
// retry that starts a new count prepares a fresh advert for it.
void Controller::OnClickReload() {
    clearnum = playedStage();
    events::log(world(), events::restart(clearnum));
    engine::SaveStore& store = world().store();
    if (store.readInt(keys::Now) > 1) {
        store.writeInt(keys::Reload, store.readInt(keys::Reload) + 1);
        if (store.readInt(keys::Reload) == 1) {
            engine::SceneObject* holder = findObject("InsteReload");
            ReloadInste* retryAdvert = holder ? holder->getComponent<ReloadInste>() : nullptr;
            if (retryAdvert) retryAdvert->Reloading();
            else if (holder) report("scene object \"InsteReload\" has no ReloadInste");
            logLine("fef0");
        }
    }
    reloadStageScene();
}

void Controller::reloadStageScene() {
    world().releaseUnusedResources();
    onDisable();
    world().fadeToScene(std::string(scenes::SampleScene), kReloadFadeSeconds);
}

// The event names the normal run's stage, also in a mission replay.
void Controller::Skip() {
    if (!rewardedAdSkip.isLoaded()) {
        events::log(world(), events::StartWatchSkipNotLoaded);
        logLine("Dno2");
        return;
    }
    events::log(world(), events::startWatchSkip(world().store().readInt(keys::Now)));
    hideResults(ClearFail, Clear, Fail);
    rewardedAdSkip.show();
}

void Controller::CoinBye() {
    if (!rewardedAdCoin.isLoaded()) {
        events::log(world(), events::NotLoadedWatchCoin3);
        logLine("DnoCoin2");
        return;
    }
    events::log(world(), events::StartWatchCoin3);
    hideResults(ClearFail, Clear, Fail);
    rewardedAdCoin.show();
}

// Not loaded: the panel stays, so the player can press again.
void Controller::SpecialOffer() {
    if (!rewardedAdSP.isLoaded()) {
        logLine("DnoSP2");
        return;
    }
    if (world().store().readInt(keys::PorM) == 0) {
        NowStage = world().store().readInt(keys::Now);
        events::log(world(), events::startWatchSP(NowStage));
    }
    setObjectShown(Gift, false);
    rewardedAdSP.show();
}

void Controller::SPCancel() {
    setObjectShown(Gift, false);
    showResultsAsCleared(ClearFail, Clear, Fail);
}

void Controller::Yes() {
    events::log(world(), events::Like);
    RequestReview();
    logLine("REVIEW");
    setObjectShown(Like, false);
    showResultsAsCleared(ClearFail, Clear, Fail);
}

// Only "Clear" is shown: the other two results objects stay as they are.
void Controller::No() {
    events::log(world(), events::Dislike);
    setObjectShown(Like, false);
    logLine("NoREVIEW");
    setObjectShown(Clear, true);
}

void Controller::RequestReview() { engine::RoutineRunner::of(world()).start(*this, RequestReviewAndroid()); }

std::unique_ptr<ReviewSequence> Controller::RequestReviewAndroid() { return std::make_unique<ReviewSequence>(); }

}  // namespace game
