// Controller: the four ad slots (stage-clear interstitial, skip, triple
// coins, special offer) and their handlers. The steps every slot shares
// (the log lines, destroying, the closed event, the new request) are the
// AdSlot's; the owner's own steps follow them.
#include <string>

#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/saved_counters.h"
#include "game/core/stage_advance.h"
#include "game/feedback/vibrations.h"
#include "game/services/analytics_events.h"
#include "game/stage/controller.h"
#include "game/stage/results_panel.h"

namespace game {

void Controller::RequestInterstitial() { interstitial.request(); }
void Controller::requestRewaSkip() { rewardedAdSkip.request(); }
void Controller::requestRewaCoin() { rewardedAdCoin.request(); }
void Controller::requestRewaSP() { rewardedAdSP.request(); }

// --- stage-clear interstitial ---

void Controller::HandleOnAdLoaded(const engine::AdEvent&) { interstitial.loadedSteps(); }

void Controller::HandleOnAdFailedToLoad(const engine::AdEvent&) { interstitial.failedToLoadSteps(); }

void Controller::HandleOnAdClosed(const engine::AdEvent&) {
    interstitial.closedSteps(OnClosedAd);
    showResultsAsCleared(ClearFail, Clear, Fail);
    tellSound(&BGMManager::PauseBGM1);
}

// --- skip: the reward passes the stage as a clear would ---

void Controller::HandleUserEarnedReward(const engine::AdEvent&) {
    engine::SaveStore& store = world().store();
    events::log(world(), events::skip(playedStage()));
    advanceStage(store, world().log());
    requestRewaSkip();
    OnClickNext();
}

void Controller::HandleOnAdFailedToLoadSkip(const engine::AdEvent&) {
    rewardedAdSkip.failedToLoadSteps();
    events::log(world(), events::FailedToLoadWatchSkip);
}

void Controller::HandleOnAdClosedSkip(const engine::AdEvent&) {
    rewardedAdSkip.closedSteps(OnClosedAdSkip);
    showResultsAsFailed(ClearFail, Clear, Fail);
}

// --- triple coins: the single amount was saved at the goal, the reward
// adds twice as many; hiding the button makes it once per attempt ---

void Controller::HandleUserEarnedRewardCoin(const engine::AdEvent&) {
    showCoinsGot(CoinT.get(), 3 * coins, deviceIsJapanese());
    countCoinsUp(CoinT.get(), coins);
    addToKey(world(), keys::Coins, saturatingAdd(coins, coins));
    vibrate(world(), Buzz::CoinReward);
    showResultsAsCleared(ClearFail, Clear, Fail);
    setObjectShown(CoinButton, false);
    events::log(world(), events::Bye3);
    requestRewaCoin();
}

void Controller::HandleOnAdFailedToLoadCoin(const engine::AdEvent&) {
    rewardedAdCoin.failedToLoadSteps();
    events::log(world(), events::FailedToLoadBye3);
}

void Controller::HandleOnAdClosedCoin(const engine::AdEvent&) {
    rewardedAdCoin.closedSteps(OnClosedAdCoin);
    showResultsAsCleared(ClearFail, Clear, Fail);
}

// --- special offer: the reward owns wolf 1 ---

void Controller::HandleUserEarnedRewardSP(const engine::AdEvent&) {
    world().store().writeInt(keys::wolfKey(keys::Skin, 1), 1);
    setObjectShown(Gift, false);
    showResultsAsCleared(ClearFail, Clear, Fail);
    requestRewaSP();
}

void Controller::HandleOnAdFailedToLoadSP(const engine::AdEvent&) { rewardedAdSP.failedToLoadSteps(); }

void Controller::HandleOnAdClosedSP(const engine::AdEvent&) {
    rewardedAdSP.closedSteps(OnClosedAdSP);
    setObjectShown(Gift, false);
    showResultsAsCleared(ClearFail, Clear, Fail);
}

}  // namespace game
