// Controller: the physics step. Steering, moving and the stamina drain
// count in physics steps, not in seconds.
#include <string_view>

#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/services/analytics_events.h"
#include "game/stage/controller.h"
#include "game/stage/stage_colours.h"
#include "game/stage/vector_slerp.h"

namespace game {

namespace {

constexpr std::string_view kJumpClip = "C_Jump_Run";
// Below this many points the stamina shows in the warning colour.
constexpr std::int32_t kLowStamina = 50;

}  // namespace

void Controller::onPhysicsStep() {
    if (GoalHantei) return;
    countDownRewardedRetry();
    const engine::Vec2 input = playerInput ? playerInput->Player().Move().readValue() : engine::Vec2(0.0f);
    runState(input);
    turn(input);
    moveWolf(input);
    if (!StayConf) {
        drainStamina();
        failWhenExhausted();
    }
    maezahyo = object().transform().position();
}

// Starting from 200 this fires on the 201st step and every 201 steps after.
void Controller::countDownRewardedRetry() {
    waitTime -= 1;
    if (waitTime >= 0) return;
    waitTime = kRewardedRetrySteps;
    if (!rewardedAdSkip.isLoaded()) {
        requestRewaSkip();
        logLine("fffffs");
    }
    if (!rewardedAdCoin.isLoaded()) {
        requestRewaCoin();
        logLine("ffsssssssfffs");
    }
    logLine("ffffffffffffffffffffffffffffffff");
}

// While the jump clip plays the run sound is marked as not started, so it
// starts again once the jump is over.
void Controller::runState(engine::Vec2 input) {
    if (input.x == 0 && input.y == 0) {
        tellSound(&BGMManager::StopRun);
        setAnimatorFlag("isRun", false);
        RunSE = 0;
        return;
    }
    if (animCon && animCon->currentClipName() == kJumpClip) {
        RunSE = 0;
        return;
    }
    setAnimatorFlag("isRun", true);
    if (RunSE == 0) {
        tellSound(&BGMManager::StartRun);
        RunSE = 1;
    }
}

// Stick x is world X and stick y world Z; the wolf turns a little towards
// it every step.
void Controller::turn(engine::Vec2 input) {
    engine::Transform& transform = object().transform();
    const engine::Vec3 wanted(input.x, jump, input.y);
    const engine::Vec3 facing =
        slerpVector(transform.forward(), wanted, rotateSpeed * world().time().physicsStep());
    transform.lookAt(transform.position() + facing);
}

// Speed is per step, not scaled by time; the vertical part is always 0.
void Controller::moveWolf(engine::Vec2 input) {
    if (!cc) return;
    const float perStep = 0.1f * speed / 100;
    cc->move(engine::Vec3(input.x * perStep, jump * perStep, input.y * perStep));
}

// Running means the wolf went somewhere on the ground with its run flag
// set: standing, pushing against a wall and rising or falling cost nothing.
void Controller::drainStamina() {
    const engine::Vec3 position = object().transform().position();
    const bool moved = position.x != maezahyo.x || position.z != maezahyo.z;
    const bool running = moved && animCon && animCon->GetBool("isRun");
    if (!running || hp <= 0) return;
    hpp -= 1;
    if (hpp >= 0) return;
    hp -= 1;
    showHp();
    if (hp < kLowStamina) setStaminaColour(stage_colours::Warning);
    hpp = kRunStepsPerPoint;
}

void Controller::failWhenExhausted() {
    if (hp > 0 || FC != 0) return;
    logLine("RFail");
    showStaminaText("0");
    events::log(world(), events::fail(playedStage()));
    tellSound(&BGMManager::PauseBGM1);
    tellSound(&BGMManager::Fail);
    showResultsAsFailed();
    FC = 1;
    GoalHantei = true;
    setAnimatorFlag("isRun", false);
    tellSound(&BGMManager::StopRun);
}

}  // namespace game
