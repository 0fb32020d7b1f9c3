// The practice controller's trigger steps: jump areas, rest areas, the
// goal, coins and damage areas, each tested on the same contact in turn.
#include <string>

#include "engine/physics/collider.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/core/saved_counters.h"
#include "game/core/stage_advance.h"
#include "game/stage/results_panel.h"
#include "game/stage/stage_colours.h"
#include "game/stage/stamina_display.h"
#include "game/stage/test_contoller.h"
#include "game/stage/wolf_run.h"

namespace game {

namespace {

constexpr std::int32_t kDamage = 2;       // per step in "Damage"
constexpr std::int32_t kDamageHeavy = 4;  // on entering "Damage2" and per step in it
constexpr std::int32_t kRestStamina = 100;
constexpr std::int32_t kLikeQuestionStage = 3;  // a normal run's goal asks whether the player likes the game

}  // namespace

void TestContoller::onTriggerEntered(engine::Collider& other) {
    engine::SceneObject& volume = other.object();
    if (volume.hasTag("JumpArea")) enterJumpArea(animCon.get(), world().log());
    if (volume.hasTag("Conf")) setStaminaColour(Stamina.get(), Sring.get(), stage_colours::Normal);
    if (volume.hasTag("Goal")) goal();
    if (volume.hasTag("coin")) pickUpCoin(volume);
    if (volume.hasTag("Damage2")) damage(kDamageHeavy);
}

void TestContoller::onTriggerStays(engine::Collider& other) {
    const engine::SceneObject& volume = other.object();
    if (volume.hasTag("Conf")) {
        hp = kRestStamina;
        showStamina(Stamina.get(), hp);
        StayConf = true;
    }
    if (volume.hasTag("Goal")) StayConf = true;
    if (volume.hasTag("Damage")) damage(kDamage);
    if (volume.hasTag("Damage2")) damage(kDamageHeavy);
}

void TestContoller::onTriggerLeft(engine::Collider& other) {
    const engine::SceneObject& volume = other.object();
    if (volume.hasTag("JumpArea")) leaveJumpArea(animCon.get());
    if (volume.hasTag("Conf")) StayConf = false;
    if (volume.hasTag("Damage")) leaveDamage();
    if (volume.hasTag("Damage2")) leaveDamage();
}

// The clear is saved at once: coins and the next stage. Leaving the goal and
// entering it again in the same attempt changes nothing more, so the coins
// are credited and the stage advanced exactly once.
void TestContoller::goal() {
    if (goalReached) return;
    goalReached = true;
    engine::SaveStore& store = world().store();

    setAnimatorFlag("isRun", false);
    setStaminaColour(Stamina.get(), Sring.get(), stage_colours::Normal);
    StayConf = true;
    showResultsAsCleared(ClearFail, Clear, Fail);

    // The practice stage has one coin text for every language.
    if (CoinT) CoinT->text = "You got " + std::to_string(coins) + "coins";
    addToKey(world(), keys::Coins, coins);

    if (store.readInt(keys::Now) == kLikeQuestionStage && store.readInt(keys::PorM) == 0) {
        setObjectShown(Like, true);
        hideResults(ClearFail, Clear, Fail);
    }
    advanceStage(store, world().log());

    if (checkAds == 1) {
        hideResults(ClearFail, Clear, Fail);
        GameOver();
    }
}

void TestContoller::pickUpCoin(engine::SceneObject& coin) {
    coins = coins + 1;
    world().destroy(coin);
}

// A negative hp is not lowered further, and shows as 0.
void TestContoller::damage(std::int32_t points) {
    takeDamage(hp, points);
    showStamina(Stamina.get(), hp);
    showHurt(Stamina.get(), Sring.get());
}

// At exactly the low mark the warning colour stays.
void TestContoller::leaveDamage() { showOutOfDamage(Stamina.get(), Sring.get(), hp); }

}  // namespace game
