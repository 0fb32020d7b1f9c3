// Controller: the physics step. Steering, moving and the stamina drain
// count in physics steps, not in seconds.
#include <string_view>

#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/feedback/wolf_feedback.h"
#include "game/services/analytics_events.h"
#include "game/stage/controller.h"
#include "game/stage/fail_reason.h"
#include "game/stage/move_input_guard.h"
#include "game/stage/results_panel.h"
#include "game/stage/stamina_display.h"
#include "game/stage/wolf_run.h"

namespace game {

void Controller::onPhysicsStep() {
    if (GoalHantei) return;
    countDownRewardedRetry();
    const engine::Vec2 input = readMoveInput(playerInput.get());
    runState(input);
    turn(input);
    moveWolf(input);
    if (!StayConf) {
        drainStamina();
        checkFailure();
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
    switch (runStateOf(input, animCon.get())) {
    case RunState::Standing:
        tellSound(&BGMManager::StopRun);
        setAnimatorFlag("isRun", false);
        RunSE = 0;
        break;
    case RunState::Jumping:
        RunSE = 0;
        break;
    case RunState::Running:
        setAnimatorFlag("isRun", true);
        if (RunSE == 0) {
            tellSound(&BGMManager::StartRun);
            RunSE = 1;
        }
        break;
    }
}

// Stick x is world X and stick y world Z; the wolf turns a little towards
// it every step.
void Controller::turn(engine::Vec2 input) {
    turnTowards(object().transform(), stickDirection(input, jump), rotateSpeed * world().time().physicsStep());
}

// Speed is per step, not scaled by time; the vertical part is always 0.
void Controller::moveWolf(engine::Vec2 input) {
    if (cc) cc->move(runDisplacement(input, jump, speed));
}

// Running means the wolf went somewhere on the ground with its run flag
// set: standing, pushing against a wall and rising or falling cost nothing.
void Controller::drainStamina() {
    const bool moved = movedOnGround(object().transform().position(), maezahyo);
    const bool running = moved && animCon && animCon->GetBool("isRun");
    if (!running || hp <= 0) return;
    if (drainRunningStep(hp, hpp, kRunStepsPerPoint)) {
        finalBlow_ = {};
        showDrainedStamina(Stamina.get(), Sring.get(), hp);
    }
}

void Controller::checkFailure() {
    if (hp > 0 || FC != 0) return;
    logLine("RFail");
    showStaminaText(Stamina.get(), "0");
    events::log(world(), events::fail(playedStage()));
    tellSound(&BGMManager::PauseBGM1);
    tellSound(&BGMManager::Fail);
    showFailReason(world(), finalBlow_.get());
    showResultsAsFailed(ClearFail, Clear, Fail);
    FC = 1;
    GoalHantei = true;
    setAnimatorFlag("isRun", false);
    tellSound(&BGMManager::StopRun);
    if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->Failed();
}

}  // namespace game
