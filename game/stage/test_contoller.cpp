#include "game/stage/test_contoller.h"

#include <string>
#include <utility>

#include "engine/content/component_registry.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"
#include "game/stage/move_input_guard.h"
#include "game/stage/results_panel.h"
#include "game/stage/screen_lookups.h"
#include "game/stage/stamina_display.h"
#include "game/stage/wolf_run.h"

namespace game {

void TestContoller::describe(engine::ClassBuilder<TestContoller>& d) {
    d.field("playerSpeed", &TestContoller::playerSpeed)
        .field("jumpHeight", &TestContoller::jumpHeight)
        .field("CoinT", &TestContoller::CoinT)
        .field("ClearFail", &TestContoller::ClearFail)
        .field("Clear", &TestContoller::Clear)
        .field("Fail", &TestContoller::Fail)
        .field("rotateSpeed", &TestContoller::rotateSpeed)
        .field("NewSkin", &TestContoller::NewSkin)
        .field("Gift", &TestContoller::Gift)
        .field("Like", &TestContoller::Like)
        .field("OnClosedAd", &TestContoller::OnClosedAd)
        .field("adUnitId", &TestContoller::adUnitId)
        .operation("GameOver", &TestContoller::GameOver)
        .operation("OnClickNext", &TestContoller::OnClickNext)
        .operation("Yes", &TestContoller::Yes)
        .operation("No", &TestContoller::No)
        .operation("RequestReview", &TestContoller::RequestReview)
        .operation("RequestInterstitial", &TestContoller::RequestInterstitial);
}

namespace {

constexpr float kSpeed = 100;
constexpr std::int32_t kStamina = 100;
constexpr float kDrainSteps = 5;  // hpp's start and reset value: a point every sixth moving step
constexpr float kMaxJump = 5;

}  // namespace

TestContoller::TestContoller() {
    interstitial.bind(*this, adUnitId,
                      {.loaded = [this](const engine::AdEvent& args) { HandleOnAdLoaded(args); },
                       .failedToLoad = [this](const engine::AdEvent& args) { HandleOnAdFailedToLoad(args); },
                       .closed = [this](const engine::AdEvent& args) { HandleOnAdClosed(args); }});
}

// --- creation --------------------------------------------------------------

void TestContoller::onCreate() {
    playerInput = std::make_unique<PlayerControll>(world());
    onEnable();
}

void TestContoller::onEnable() { enableMoveInput(playerInput.get(), world().log()); }

// The counterpart of onEnable; nothing in this component calls it.
void TestContoller::onDisable() { disableMoveInput(playerInput.get(), world().log()); }

// --- first frame -------------------------------------------------------------

void TestContoller::onSceneStart() {
    RunSE = 0;
    FC = 0;
    cc = engine::ComponentRef<engine::CharacterMover>(object().getComponent<engine::CharacterMover>());
    speed = kSpeed;
    maxJump = kMaxJump;
    animCon = engine::ComponentRef<engine::Animator>(object().getComponent<engine::Animator>());
    if (!cc) report("its object has no CharacterMover");
    if (!animCon) report("its object has no Animator");

    hp = kStamina;
    hpp = kDrainSteps;
    coins = 0;

    findStaminaDisplay(world(), Stamina, Sring, hp, [this](const std::string& problem) { report(problem); });

    StayConf = false;
    jump = 0;
    checkAds = 1;
    reportMissingParts();
}

// The scene is expected to provide these; each one missing is told once
// here, and the steps that would touch it leave it out.
void TestContoller::reportMissingParts() {
    if (Sring && !Sring->object().getComponent<engine::UiRect>()) report("scene object \"Sring\" has no UiRect");
    if (!CoinT) report("field CoinT names no UI text");
    const std::pair<const char*, const engine::ObjectRef*> panels[] = {
        {"ClearFail", &ClearFail}, {"Clear", &Clear}, {"Fail", &Fail}, {"Like", &Like}};
    for (const auto& [field, panel] : panels)
        if (!*panel) report(std::string("field ") + field + " names no object");
}

// --- physics step ------------------------------------------------------------

// Every step runs in full, also after the goal or a failure.
void TestContoller::onPhysicsStep() {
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

void TestContoller::runState(engine::Vec2 input) {
    switch (runStateOf(input, animCon.get())) {
    case RunState::Standing:
        setAnimatorFlag("isRun", false);
        RunSE = 0;
        break;
    case RunState::Running:
        setAnimatorFlag("isRun", true);
        if (RunSE == 0) RunSE = 1;
        break;
    case RunState::Jumping:
        RunSE = 0;
        break;
    }
}

// Turns a fraction of the way towards the stick each step, by the step length.
void TestContoller::turn(engine::Vec2 input) {
    turnTowards(object().transform(), stickDirection(input, jump), rotateSpeed * world().time().physicsStep());
}

// A fixed distance per step, not scaled by time: 0.1 units at full stick.
void TestContoller::moveWolf(engine::Vec2 input) {
    if (cc) cc->move(runDisplacement(input, jump, speed));
}

// Any change of X or Z counts as running, whatever the animator shows.
void TestContoller::drainStamina() {
    if (!movedOnGround(object().transform().position(), maezahyo) || hp <= 0) return;
    if (drainRunningStep(hp, hpp, kDrainSteps)) showDrainedStamina(Stamina.get(), Sring.get(), hp);
}

// Once only; the wolf can still be steered afterwards.
void TestContoller::checkFailure() {
    if (hp > 0 || FC != 0) return;
    world().log().write("RFail");
    showStaminaText(Stamina.get(), "0");
    showResultsAsFailed(ClearFail, Clear, Fail);
    FC = 1;
}

}  // namespace game
