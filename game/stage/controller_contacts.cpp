// Controller: what the stage's trigger volumes do to the wolf, tested by
// the volume's tag, and the end of an attempt at the goal.
#include <array>
#include <string>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/saved_counters.h"
#include "game/core/stage_advance.h"
#include "game/feedback/wolf_feedback.h"
#include "game/services/analytics_events.h"
#include "game/stage/controller.h"
#include "game/stage/results_panel.h"
#include "game/stage/stage_colours.h"
#include "game/stage/stamina_display.h"
#include "game/stage/wolf_run.h"

namespace game {

namespace {

// Progress markers: their passing is logged under their own name.
constexpr std::array<std::string_view, 8> kMarkers{"tk1", "tk2", "tk3", "tk4", "ck1", "ck2", "ck3", "ck4"};

constexpr std::int32_t kDamage = 2;        // per step in "Damage"
constexpr std::int32_t kDamageHeavy = 4;   // on entering "Damage2" and per step in it
constexpr std::int32_t kNewWolfStage = 5;  // the stage whose goal asks the review question

bool isMarker(std::string_view tag) {
    for (std::string_view marker : kMarkers)
        if (tag == marker) return true;
    return false;
}

}  // namespace

void Controller::onTriggerEntered(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    if (isMarker(tag)) {
        events::log(world(), tag);
        logLine(tag);
    }
    if (tag == "JumpArea") {
        tellSound(&BGMManager::StopRun);
        enterJumpArea(animCon.get(), world().log());
        if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->Jumped();
    }
    if (tag == "Conf") setStaminaColour(Stamina.get(), Sring.get(), stage_colours::Normal);
    if (tag == "Goal") goalSequence();
    if (tag == "coin") pickUpCoin(other.object());
    if (tag == "Damage2") damage(kDamageHeavy, other.object());
}

void Controller::onTriggerStays(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "Conf") {
        hp = world().store().readInt(keys::wolfKey(keys::Life, skin));
        showStamina(Stamina.get(), hp);
        StayConf = true;
        if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->Resting();
    }
    if (tag == "Goal") StayConf = true;
    if (tag == "Damage") damage(kDamage, other.object());
    if (tag == "Damage2") damage(kDamageHeavy, other.object());
}

void Controller::onTriggerLeft(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "JumpArea") leaveJumpArea(animCon.get());
    if (tag == "Conf") StayConf = false;
    if (tag == "Damage" || tag == "Damage2") leaveDamage();
}

void Controller::pickUpCoin(engine::SceneObject& coin) {
    coins += 1;
    tellSound(&BGMManager::GetCoin);
    if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->CoinPicked(coin.transform().position());
    world().destroy(coin);
}

// A stamina already below 0 is not lowered further; the failure itself
// waits for the next physics step.
void Controller::damage(std::int32_t points, const engine::SceneObject& hazard) {
    takeDamage(hp, points);
    finalBlow_ = hp <= 0 ? hazard.ref() : engine::ObjectRef();
    showStamina(Stamina.get(), hp);
    showHurt(Stamina.get(), Sring.get());
    if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->Hurt();
}

void Controller::leaveDamage() { showOutOfDamage(Stamina.get(), Sring.get(), hp); }

// The clear is saved (coins, next stage) before any advert or panel shows,
// so it counts even if the app is closed on a later panel. It runs once per
// attempt: once the attempt is over (goal or failure), entering a goal
// again credits nothing and advances nothing.
void Controller::goalSequence() {
    if (GoalHantei) return;
    setAnimatorFlag("isRun", false);
    events::log(world(), events::clear(playedStage()));
    GoalHantei = true;
    if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->ReachedGoal();
    tellSound(&BGMManager::StopRun);
    tellSound(&BGMManager::PauseBGM1);
    if (checkAds == 0) tellSound(&BGMManager::Clear);  // an interstitial follows instead of the jingle
    setStaminaColour(Stamina.get(), Sring.get(), stage_colours::Normal);
    StayConf = true;
    showResultsAsCleared(ClearFail, Clear, Fail);
    showCoinsGot(CoinT.get(), coins, deviceIsJapanese());
    countCoinsUp(CoinT.get(), 0);
    engine::SaveStore& store = world().store();
    addToKey(world(), keys::Coins, coins);
    showReviewOrNewWolf();
    advanceStage(store, world().log());
    if (checkAds == 1) {
        hideResults(ClearFail, Clear, Fail);
        GameOver();
    }
    if (Housyu == 1) {
        setObjectShown(Gift, true);
        hideResults(ClearFail, Clear, Fail);
    }
}

// Stage 5, as a normal run or as a mission, whatever the mode: the review
// question, or first the wolf found in the stage when it is not owned yet.
void Controller::showReviewOrNewWolf() {
    const engine::SaveStore& store = world().store();
    if (store.readInt(keys::Now) != kNewWolfStage && store.readInt(keys::Mission) != kNewWolfStage) return;
    setObjectShown(Like, true);
    hideResults(ClearFail, Clear, Fail);
    if (store.readInt(keys::wolfKey(keys::Skin, 2)) != 0 || store.readInt(keys::InstaGet2) != 1) return;
    setObjectShown(NewSkin, true);
    setObjectShown(Like, false);
    hideResults(ClearFail, Clear, Fail);
    events::log(world(), events::GetSkin2InStage);
}

// The stage interstitial when it is ready; the results panel otherwise,
// and also when the advert does not begin to show.
void Controller::GameOver() {
    if (interstitial.showIfLoaded()) return;
    showResultsAsCleared(ClearFail, Clear, Fail);
}

void Controller::GetInStage() {
    world().store().writeInt(keys::wolfKey(keys::Skin, 2), 1);
    setObjectShown(NewSkin, false);
    setObjectShown(Like, true);
    hideResults(ClearFail, Clear, Fail);
}

}  // namespace game
