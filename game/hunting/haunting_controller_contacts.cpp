// HauntingController: the trigger steps (jump, rest and damage areas, the
// prey) and the collision step, each tag tested on the same contact in turn.
// A catch pays and advances at once; only the first of a visit counts.
#include <string>

#include "engine/camera/impulse_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/saved_counters.h"
#include "game/feedback/wolf_feedback.h"
#include "game/hunting/haunting_controller.h"
#include "game/services/analytics_events.h"
#include "game/shop/coin_manager.h"
#include "game/stage/language_labels.h"
#include "game/stage/results_panel.h"
#include "game/stage/stage_colours.h"
#include "game/stage/stamina_display.h"
#include "game/stage/wolf_run.h"

namespace game {

namespace {

constexpr std::int32_t kCatchCoins = 10;
constexpr std::int32_t kDamage = 2;  // per step in a damage area, with no floor
constexpr std::int32_t kRestStamina = 100;

constexpr const char* kCatchText = "You got 10 coins";
constexpr const char* kCatchTextJapanese = "獲得コイン: 10枚";

}  // namespace

void HauntingController::onTriggerEntered(engine::Collider& other) {
    const engine::SceneObject& volume = other.object();
    if (volume.hasTag("JumpArea")) {
        enterJumpArea(animCon.get(), world().log());
        if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->Jumped();
    }
    if (volume.hasTag("Conf")) setStaminaColour(Stamina.get(), Sring.get(), stage_colours::Normal);
    if (volume.hasTag("Goal")) {
        world().log().write("Ge");
        if (haunt_hit == 0) catchByTrigger();
    }
}

void HauntingController::onTriggerStays(engine::Collider& other) {
    const engine::SceneObject& volume = other.object();
    if (volume.hasTag("Conf")) {
        hp = kRestStamina;
        showStamina(Stamina.get(), hp);
        StayConf = true;
        if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->Resting();
    }
    if (volume.hasTag("Goal")) StayConf = true;
    // Once the hunt is over the stamina is settled: a failed wolf left in a
    // damage area keeps showing "0" instead of counting on below it.
    if (volume.hasTag("Damage") && !GoalHantei) stayInDamage();
}

void HauntingController::onTriggerLeft(engine::Collider& other) {
    const engine::SceneObject& volume = other.object();
    if (volume.hasTag("JumpArea")) leaveJumpArea(animCon.get());
    if (volume.hasTag("Conf")) StayConf = false;
    if (volume.hasTag("Damage")) leaveDamage();
}

// Also after a failure: a prey that reaches the failed wolf is still a catch.
void HauntingController::catchByTrigger() {
    setAnimatorFlag("isRun", false);
    tellSound(&BGMManager::StopRun);
    GoalHantei = true;
    tellSound(&BGMManager::PauseBGM1);
    tellSound(&BGMManager::Clear);
    // The event names the stage caught, before the catch advances it.
    events::log(world(), events::clearH(huntingStage()));
    world().log().write("Ge");
    setStaminaColour(Stamina.get(), Sring.get(), stage_colours::Normal);
    StayConf = true;
    showResultsAsCleared(ClearFail, Clear, Fail);
    if (CoinT) {
        CoinT->text = kCatchText;
        if (deviceIsJapanese(world())) {
            CoinT->font = std::string(engine::kBuiltInFont);
            CoinT->text = kCatchTextJapanese;
        }
    }
    payCatch();
    if (checkAds == 1) {
        hideResults(ClearFail, Clear, Fail);
        GameOver();
    }
}

void HauntingController::onCollision(const engine::Collision& collision) {
    world().log().write("Ge");
    if (collision.object && collision.object->hasTag("Goal") && haunt_hit == 0) catchByCollision();
}

// The wolf stays steerable and no advert follows; no analytics event either.
void HauntingController::catchByCollision() {
    engine::SceneObject* shake = findScreenObject(world(), "Shake", reporter());
    if (auto* impulse = shake ? shake->getComponent<engine::ImpulseSource>() : nullptr) impulse->GenerateImpulse();
    else if (shake) report("scene object \"Shake\" has no ImpulseSource");
    setAnimatorFlag("isRun", false);
    tellSound(&BGMManager::StopRun);
    tellSound(&BGMManager::PauseBGM1);
    tellSound(&BGMManager::Clear);
    world().log().write("Ge");
    setStaminaColour(Stamina.get(), Sring.get(), stage_colours::Normal);
    StayConf = true;
    showResultsAsCleared(ClearFail, Clear, Fail);
    if (CoinT) CoinT->text = kCatchText;
    payCatch();
}

// Coins and the next hunting stage, both saved now (the sums stop at the
// integer range's end rather than wrap); the coin display shows the new wallet.
void HauntingController::payCatch() {
    addToKey(world(), keys::Coins, kCatchCoins);
    addToKey(world(), keys::HNow, 1);
    refreshCoins(world(), "HauntingController");
    StayConf = true;
    haunt_hit = 1;
    if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->ReachedGoal();
}

// No floor (short of the integer range): the number shown goes negative until the failure shows "0".
void HauntingController::stayInDamage() {
    hp = saturatingAdd(hp, -kDamage);
    showStaminaText(Stamina.get(), std::to_string(hp));
    showHurt(Stamina.get(), Sring.get());
    if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->Hurt();
}

// At exactly the low mark the warning colour stays. A ring without a rect
// was told about when the scene started.
void HauntingController::leaveDamage() { showOutOfDamage(Stamina.get(), Sring.get(), hp); }

}  // namespace game
