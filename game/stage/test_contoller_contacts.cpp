// The practice controller's trigger steps: jump areas, rest areas, the
// goal, coins and damage areas, each tested on the same contact in turn.
#include <string>

#include "engine/physics/collider.h"
#include "engine/save/save_store.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/core/stage_advance.h"
#include "game/stage/language_labels.h"
#include "game/stage/stage_colours.h"
#include "game/stage/test_contoller.h"

namespace game {

namespace {

constexpr float kRingSize = 320;
constexpr float kHurtRingSize = 400;

}  // namespace

void TestContoller::onTriggerEntered(engine::Collider& other) {
    engine::SceneObject& volume = other.object();
    if (volume.hasTag("JumpArea")) {
        setAnimatorFlag("isFall", false);
        setAnimatorFlag("isJump", true);
        world().log().write("RRRRRRRRR");
    }
    if (volume.hasTag("Conf")) setStaminaColour(stage_colours::Normal);
    if (volume.hasTag("Goal")) goal();
    if (volume.hasTag("coin")) pickUpCoin(volume);
    if (volume.hasTag("Damage2")) damage(4);
}

void TestContoller::onTriggerStays(engine::Collider& other) {
    const engine::SceneObject& volume = other.object();
    if (volume.hasTag("Conf")) {
        hp = 100;
        showHp();
        StayConf = true;
    }
    if (volume.hasTag("Goal")) StayConf = true;
    if (volume.hasTag("Damage")) damage(2);
    if (volume.hasTag("Damage2")) damage(4);
}

void TestContoller::onTriggerLeft(engine::Collider& other) {
    const engine::SceneObject& volume = other.object();
    if (volume.hasTag("JumpArea")) setAnimatorFlag("isJump", false);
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
    setStaminaColour(stage_colours::Normal);
    StayConf = true;
    showResultsAsCleared();

    if (CoinT) {
        if (deviceIsJapanese(world())) {
            CoinT->font = std::string(engine::kBuiltInFont);
            CoinT->text = "獲得コイン: " + std::to_string(coins) + "枚";
        } else {
            CoinT->text = "You got " + std::to_string(coins) + "coins";
        }
    } else {
        missing("UI text for CoinT");
    }
    store.writeInt(keys::Coins, store.readInt(keys::Coins) + coins);

    if (store.readInt(keys::Now) == 3 && store.readInt(keys::PorM) == 0) {
        setShown(Like, "Like", true);
        setShown(ClearFail, "ClearFail", false);
        setShown(Clear, "Clear", false);
        setShown(Fail, "Fail", false);
    }
    advanceStage(store);

    if (checkAds == 1) {
        setShown(ClearFail, "ClearFail", false);
        setShown(Clear, "Clear", false);
        setShown(Fail, "Fail", false);
        GameOver();
    }
}

void TestContoller::pickUpCoin(engine::SceneObject& coin) {
    coins = coins + 1;
    world().destroy(coin);
}

// A negative hp is not lowered further, and shows as 0.
void TestContoller::damage(std::int32_t points) {
    if (hp >= 0) hp = hp - points;
    showHp();
    setStaminaColour(stage_colours::Warning);
    setRingSize(kHurtRingSize);
}

// At exactly 50 points the warning colour stays.
void TestContoller::leaveDamage() {
    if (hp > 50) setStaminaColour(stage_colours::Normal);
    setRingSize(kRingSize);
}

}  // namespace game
