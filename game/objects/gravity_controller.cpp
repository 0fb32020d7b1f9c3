#include "game/objects/gravity_controller.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"
#include "game/stage/move_input_guard.h"
#include "game/stage/screen_lookups.h"
#include "game/stage/wolf_run.h"

namespace game {

void GravityController::describe(engine::ClassBuilder<GravityController>& d) {
    d.field("playerSpeed", &GravityController::playerSpeed)
        .field("jumpHeight", &GravityController::jumpHeight)
        .field("controller", &GravityController::controller)
        .field("move", &GravityController::move)
        .field("dir", &GravityController::dir)
        .field("movementInput", &GravityController::movementInput)
        .field("speed", &GravityController::speed)
        .field("jump", &GravityController::jump)
        .field("maxJump", &GravityController::maxJump)
        .field("hp", &GravityController::hp)
        .field("hpp", &GravityController::hpp)
        .field("StayConf", &GravityController::StayConf)
        .field("coins", &GravityController::coins)
        .field("maezahyo", &GravityController::maezahyo)
        .field("Sring", &GravityController::Sring)
        .field("animCon", &GravityController::animCon)
        .field("Stamina", &GravityController::Stamina)
        .field("CoinT", &GravityController::CoinT)
        .field("ClearFail", &GravityController::ClearFail)
        .field("Clear", &GravityController::Clear)
        .field("Fail", &GravityController::Fail)
        .field("rotateSpeed", &GravityController::rotateSpeed)
        .field("NewSkin", &GravityController::NewSkin)
        .field("Gift", &GravityController::Gift)
        .field("Player", &GravityController::Player)
        .field("Wolf", &GravityController::Wolf)
        .field("Ball", &GravityController::Ball);
}

namespace {

constexpr float kForcePerInput = 60;
constexpr float kTurnFactor = 10;  // times the physics step length
constexpr float kWolfBelowBall = 1;

}  // namespace

// --- creation ----------------------------------------------------------------

void GravityController::onCreate() {
    // Has to exist before onEnable, which hands this pointer on.
    playerInput = std::make_unique<PlayerControll>(world());
    onEnable();
}

void GravityController::onEnable() { enableMoveInput(playerInput.get(), world().log()); }

void GravityController::onDisable() { disableMoveInput(playerInput.get(), world().log()); }

// --- first frame -------------------------------------------------------------

void GravityController::onSceneStart() {
    coins = 0;
    // Overrides the field's default of 0, with which every push would be zero.
    speed = 1;
    maxJump = 5;
    hp = 100;
    hpp = 5;
    // Comes after hp is set, because the display lookup is given that value.
    findStaminaDisplay();
    StayConf = false;
    hideResultsPanel();
    hideOfferPanels();
    jump = 0;
    findBallAndWolf();
    if (!object().getComponent<engine::RigidBody>()) report("no rigid body to push");
}

void GravityController::findStaminaDisplay() { game::findStaminaDisplay(world(), Stamina, Sring, hp, reporter()); }

void GravityController::hideResultsPanel() { findResultsPanel(world(), ClearFail, Clear, Fail, CoinT, reporter()); }

void GravityController::hideOfferPanels() { findOfferPanels(world(), NewSkin, Gift, reporter()); }

void GravityController::findBallAndWolf() {
    engine::SceneObject* parent = world().find("Parent");  // kept, never read
    Player = parent ? parent->ref() : engine::ObjectRef();
    engine::SceneObject* wolf = findObject("Wolf");
    Wolf = wolf ? wolf->ref() : engine::ObjectRef();
    animCon = engine::ComponentRef<engine::Animator>(wolf ? wolf->getComponent<engine::Animator>() : nullptr);
    if (wolf && !animCon) report("the wolf \"Wolf\" has no animator");
    engine::SceneObject* ball = findObject("Sphere");
    Ball = ball ? ball->ref() : engine::ObjectRef();
}

// A missing object is a content mistake: told once, and the steps that need it skip it.
engine::SceneObject* GravityController::findObject(std::string_view name) {
    return findScreenObject(world(), name, reporter());
}

ReportProblem GravityController::reporter() {
    // The returned function holds this controller's bare pointer, so it must not be kept beyond
    // the controller's life.
    return [this](const std::string& problem) { report(problem); };
}

void GravityController::report(const std::string& problem) {
    world().log().write("GravityController on \"" + object().name() + "\": " + problem);
}

// --- physics step ------------------------------------------------------------

void GravityController::onPhysicsStep() {
    const engine::Vec2 input = readMoveInput(playerInput.get());
    setRunFlag(input);
    pushBall(input);
    carryWolf();
    turnWolf(input);
}

void GravityController::setRunFlag(engine::Vec2 input) {
    // Set on every step, not just on a change, so the flag follows the stick both ways.
    if (animCon) animCon->SetBool("isRun", stickHeld(input));
}

// A continuous force through this step: input x is world X, input y world Z.
void GravityController::pushBall(engine::Vec2 input) {
    engine::RigidBody* body = object().getComponent<engine::RigidBody>();
    if (!body) return;
    // At speed 1, input (0.5, 1) gives a force of (30, 0, 60); y stays 0, so the stick never lifts
    // the ball.
    body->addForce(engine::Vec3(speed * (input.x * kForcePerInput), 0, speed * (input.y * kForcePerInput)));
}

void GravityController::carryWolf() {
    if (!Wolf || !Ball) return;
    const engine::Vec3 ball = Ball->transform().position();
    // Copies the position alone, so the ball's rolling doesn't tumble the wolf.
    Wolf->transform().setPosition(engine::Vec3(ball.x, ball.y - kWolfBelowBall, ball.z));
}

// Without input the target is the zero vector: the blend only shortens the
// forward vector, so the wolf keeps its facing.
void GravityController::turnWolf(engine::Vec2 input) {
    if (!Wolf) return;
    // The blend grows with the step length: a step of 0.02 s would give 0.2.
    turnTowards(Wolf->transform(), stickDirection(input, 0), world().time().physicsStep() * kTurnFactor);
}

}  // namespace game
