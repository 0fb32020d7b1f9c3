#include "game/shop/coin_reward.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/saved_counters.h"
#include "game/feedback/vibrations.h"
#include "game/services/analytics_events.h"
#include "game/shop/coin_manager.h"
#include "game/shop/main_panels.h"
#include "game/stage/language_labels.h"

namespace game {

void CoinReward::describe(engine::ClassBuilder<CoinReward>& d) {
    d.field("CV", &CoinReward::CV)
        .field("CR", &CoinReward::CR)
        .field("adUnitId", &CoinReward::adUnitId)
        .field("OnClosedAd", &CoinReward::OnClosedAd)
        .operation("requestRewa", &CoinReward::requestRewa)
        .operation("Open", &CoinReward::Open)
        .operation("YesCR", &CoinReward::YesCR)
        .operation("Close", &CoinReward::Close)
        .operation("Close2", &CoinReward::Close2);
}

CoinReward::CoinReward() {
    // The callbacks capture this, so the component must stay at one address for as long as the
    // slot can call them.
    rewardedAd.bind(*this, adUnitId,
                    {.earnedReward = [this](const engine::AdEvent& e) { HandleUserEarnedReward(e); },
                     .failedToLoad = [this](const engine::AdEvent& e) { HandleOnAdFailedToLoad(e); },
                     .closed = [this](const engine::AdEvent& e) { HandleOnAdClosed(e); }});
}

void CoinReward::onSceneStart() {
    // The offer panel starts hidden, so its text is looked for among hidden objects too.
    engine::SceneObject* message = world().findIncludingHidden("Message");
    // Message has to be set before labelMessage, which hands this reference to the labelling call.
    Message = engine::ComponentRef<engine::UiText>(message ? message->getComponent<engine::UiText>() : nullptr);
    labelMessage();
    requestRewa();
}

void CoinReward::labelMessage() {
    applyLanguageLabels(*this, {{"Message", &Message, "期間限定\nコイン10枚ゲット!!", 100, "GET 10 Coins\nby watch ads!!"}});
}

void CoinReward::requestRewa() { rewardedAd.request(); }

void CoinReward::Open() {
    // Logged before the panel check, so the event also counts an Open that finds no panel.
    events::log(world(), events::OpenCoinRewardMugen);
    if (!CV) {
        world().log().write("CoinReward: no panel set for CV");
        return;
    }
    CV->setShown(true);
    setOpen("CV", CV.get(), 1);
}

// With nothing loaded the panel stays open and a new request goes out, so
// the player can try again.
void CoinReward::YesCR() {
    if (rewardedAd.isLoaded()) {
        if (CV) CV->setShown(false);
        rewardedAd.show();
        events::log(world(), events::StartCoinMugen);
        return;
    }
    world().log().write("Dno");
    events::log(world(), events::CoinRewardMugeNotLoaded);
    requestRewa();
}

// Changes the animator alone: no sound, and the main panels stay as they are, unlike Close2.
void CoinReward::Close() { setOpen("CanvasCR", world().find("CanvasCR"), 2); }

void CoinReward::Close2() {
    if (BGMManager* sound = findBGMManager(world())) sound->CloseSomething();
    else world().log().write("CoinReward: no sound manager \"BGMManager\" for the close sound");
    bringMainPanelsBack();
    setOpen("CanvasCR", world().find("CanvasCR"), 2);
}

void CoinReward::HandleUserEarnedReward(const engine::AdEvent&) {
    events::log(world(), events::CoinRewardMugen);
    addToKey(world(), keys::Coins, kReward);
    refreshCoins(world(), "CoinReward");
    vibrate(world(), Buzz::CoinReward);
    if (CV) CV->setShown(false);
    requestRewa();
    bringMainPanelsBack();
}

void CoinReward::HandleOnAdFailedToLoad(const engine::AdEvent&) { rewardedAd.failedToLoadSteps(); }

void CoinReward::HandleOnAdClosed(const engine::AdEvent&) {
    rewardedAd.closedSteps(OnClosedAd);
    // After a paid advert this repeats what the reward handler did; it sets the same false again,
    // so the order of the two calls does not matter for the panels.
    bringMainPanelsBack();
}

// Accepts a null panel: a missing object and a missing animator both end in the debug line, which
// is the one use of objectName. Callers here pass 1 to open and 2 to close.
void CoinReward::setOpen(const char* objectName, engine::SceneObject* panel, std::int32_t value) {
    engine::Animator* animator = panel ? panel->getComponent<engine::Animator>() : nullptr;
    if (animator) animator->SetInteger("IsOpen", value);
    else world().log().write(std::string("CoinReward: no animator of \"") + objectName + "\" for IsOpen");
}

// Each screen has one of the two main panels; the other one's line is
// written every time.
void CoinReward::bringMainPanelsBack() {
    setMainPanelBack(world(), "HomePanel", "SSSSSSSSSSSSSSS");
    setMainPanelBack(world(), "SkinsPanel", "R");
}

}  // namespace game
