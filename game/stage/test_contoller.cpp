#include "game/stage/test_contoller.h"

#include <exception>

#include "engine/world/world.h"
#include "game/stage/stage_colours.h"
#include "game/stage/vector_slerp.h"

namespace game {

namespace {

constexpr float kSpeed = 100;
constexpr std::int32_t kStamina = 100;
constexpr float kDrainSteps = 5;  // hpp's start and reset value: a point every sixth moving step
constexpr float kMaxJump = 5;
constexpr const char* kJumpClip = "C_Jump_Run";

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

// The move input only fails once disposed; the controller goes on either way.
void TestContoller::onEnable() {
    try {
        playerInput->Enable();
    } catch (const std::exception&) {
        world().log().write("F");
    }
}

// The counterpart of onEnable; nothing in this component calls it.
void TestContoller::onDisable() {
    try {
        playerInput->Disable();
    } catch (const std::exception&) {
        world().log().write("FW");
    }
}

// --- first frame -------------------------------------------------------------

void TestContoller::onSceneStart() {
    RunSE = 0;
    FC = 0;
    cc = engine::ComponentRef<engine::CharacterMover>(object().getComponent<engine::CharacterMover>());
    speed = kSpeed;
    maxJump = kMaxJump;
    animCon = engine::ComponentRef<engine::Animator>(object().getComponent<engine::Animator>());
    if (!cc) missing("character mover on its own object");
    if (!animCon) missing("animator on its own object");

    hp = kStamina;
    hpp = kDrainSteps;
    coins = 0;

    engine::SceneObject* staminaObject = world().find("StaminaM");
    engine::SceneObject* ringObject = world().find("Sring");
    Stamina = engine::ComponentRef<engine::UiText>(staminaObject ? staminaObject->getComponent<engine::UiText>() : nullptr);
    Sring = engine::ComponentRef<engine::UiImage>(ringObject ? ringObject->getComponent<engine::UiImage>() : nullptr);
    showHp();
    setStaminaColour(stage_colours::Normal);

    StayConf = false;
    jump = 0;
    checkAds = 1;
}

// --- physics step ------------------------------------------------------------

// Every step runs in full, also after the goal or a failure.
void TestContoller::onPhysicsStep() {
    const engine::Vec2 input = playerInput->Player().Move().readValue();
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
    if (input.x == 0 && input.y == 0) {
        setAnimatorFlag("isRun", false);
        RunSE = 0;
    } else if (!animCon || animCon->currentClipName() != kJumpClip) {
        setAnimatorFlag("isRun", true);
        if (RunSE == 0) RunSE = 1;
    } else {
        RunSE = 0;
    }
}

// Turns a fraction of the way towards the stick each step, by the step length.
void TestContoller::turn(engine::Vec2 input) {
    engine::Transform& transform = object().transform();
    const engine::Vec3 wanted(input.x, jump, input.y);
    const engine::Vec3 f = slerpVector(transform.forward(), wanted, rotateSpeed * world().time().physicsStep());
    transform.lookAt(transform.position() + f);
}

// A fixed distance per step, not scaled by time: 0.1 units at full stick.
void TestContoller::moveWolf(engine::Vec2 input) {
    if (!cc) return;
    cc->move(engine::Vec3(input.x * 0.1f * speed / 100, jump * 0.1f * speed / 100, input.y * 0.1f * speed / 100));
}

// Any change of X or Z counts as running, whatever the animator shows.
void TestContoller::drainStamina() {
    const engine::Vec3 position = object().transform().position();
    const bool moved = position.x != maezahyo.x || position.z != maezahyo.z;
    if (!moved || hp <= 0) return;
    hpp = hpp - 1;
    if (hpp >= 0) return;
    hp = hp - 1;
    showHp();
    if (hp < 50) setStaminaColour(stage_colours::Warning);
    hpp = kDrainSteps;
}

// Once only; the wolf can still be steered afterwards.
void TestContoller::checkFailure() {
    if (hp > 0 || FC != 0) return;
    world().log().write("RFail");
    showStaminaText("0");
    setShown(ClearFail, "ClearFail", true);
    setShown(Fail, "Fail", true);
    setShown(Clear, "Clear", false);
    FC = 1;
}

}  // namespace game
