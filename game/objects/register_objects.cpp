/*
 * Gives the component registry the stage classes by name, each with chosen fields under names of
 * their own. registerObjectsClasses is the way in: it runs the three grouped helpers, then adds
 * the remaining classes itself. Each quoted name is a plain string beside a type or member
 * pointer, so renaming a member in C++ leaves its registered name as it was.
 */
#include "game/objects/register_objects.h"

#include "game/objects/ball_course.h"
#include "game/objects/door_a_open.h"
#include "game/objects/fire_disp.h"
#include "game/objects/forward_jump_base.h"
#include "game/objects/gravity_controller.h"
#include "game/objects/just_move_forward.h"
#include "game/objects/move_side.h"
#include "game/objects/move_wall.h"
#include "game/objects/move_wall_big.h"
#include "game/objects/move_wall_yoko.h"
#include "game/objects/player_push_object.h"
#include "game/objects/rotate_jump_base.h"
#include "game/objects/rotate_wall.h"
#include "game/objects/rotator.h"
#include "game/objects/tate_move_wall.h"
#include "game/objects/wheel_controller.h"

namespace game {

namespace {

// For MoveSide, MoveWall and MoveWallBig all three fields are working state: onSceneStart sets
// `check` and `hit` to 0 and takes `Parent` from the tree, so a value set earlier does not last.
void registerMovingObstacles(engine::ComponentRegistry& registry) {
    registry.add<MoveSide>("MoveSide")
        .field("check", &MoveSide::check)
        .field("hit", &MoveSide::hit)
        .field("Parent", &MoveSide::Parent);
    // This wall moves its own object, so it has no `Parent`; its scene start resets `check` alone.
    registry.add<MoveWallYoko>("MoveWallYoko")
        .field("check", &MoveWallYoko::check)
        .field("hit", &MoveWallYoko::hit)
        .field("dir", &MoveWallYoko::dir);
    registry.add<TateMoveWall>("TateMoveWall")
        .field("check", &TateMoveWall::check)
        .field("hit", &TateMoveWall::hit)
        .field("Parent", &TateMoveWall::Parent);
    registry.add<MoveWall>("MoveWall")
        .field("check", &MoveWall::check)
        .field("hit", &MoveWall::hit)
        .field("Parent", &MoveWall::Parent);
    registry.add<MoveWallBig>("MoveWallBig")
        .field("check", &MoveWallBig::check)
        .field("hit", &MoveWallBig::hit)
        .field("Parent", &MoveWallBig::Parent);
    registry.add<JustMoveForward>("JustMoveForward")
        .field("hit", &JustMoveForward::hit)
        .field("check", &JustMoveForward::check)
        .field("Parent", &JustMoveForward::Parent);
}

void registerTurningObstacles(engine::ComponentRegistry& registry) {
    // onSceneStart replaces `Parent` and `check` but leaves `hit` as it was; the turn depends on
    // `Parent` alone.
    registry.add<RotateWall>("RotateWall")
        .field("Parent", &RotateWall::Parent)
        .field("check", &RotateWall::check)
        .field("hit", &RotateWall::hit);
    // `speed` defaults to 0, so a Rotator stands still until it is given one.
    registry.add<Rotator>("Rotator").field("speed", &Rotator::speed);
    // All three must be set for a turn, since the defaults are a zero direction, speed 0 and
    // false: (0, 1, 0) at 90 gives 90 degrees a second about y.
    registry.add<WheelController>("WheelController")
        .field("rotateDirection", &WheelController::rotateDirection)
        .field("rotateSpeed", &WheelController::rotateSpeed)
        .field("isRotating", &WheelController::isRotating);
}

void registerJumpBasesAndHazards(engine::ComponentRegistry& registry) {
    // `JumpBase` is added to at scene start, not reset: bases listed beforehand stay, and those
    // tagged "RotateJump" are appended. List only untagged ones, since a base held twice is turned
    // twice a step, 2.7 degrees instead of 1.35.
    registry.add<RotateJumpBase>("RotateJumpBase")
        .field("check", &RotateJumpBase::check)
        .field("hit", &RotateJumpBase::hit)
        .field("Parent", &RotateJumpBase::Parent)
        .field("JumpBase", &RotateJumpBase::JumpBase);
    registry.add<ForwardJumpBase>("ForwardJumpBase").field("check", &ForwardJumpBase::check);
    registry.add<FireDisp>("FireDisp")
        .field("Fires", &FireDisp::Fires)
        .field("count", &FireDisp::count)
        .field("speed", &FireDisp::speed)
        .field("k", &FireDisp::k)
        .startOrder(FireDisp::kStartOrder);
    registry.add<DoorAOpen>("DoorAOpen");
}

}  // namespace

// PlayerPushObject befriends this function by name, and `forceMagnitude` is private, so its
// registration cannot move into the helpers above. Of that class's three fields `forceMagnitude`
// is also the one that keeps a value set beforehand: scene start reads `power` and `skin` from the
// save store.
void registerObjectsClasses(engine::ComponentRegistry& registry) {
    registerMovingObstacles(registry);
    registerTurningObstacles(registry);
    registerJumpBasesAndHazards(registry);
    // These two have private fields a scene sets; the classes befriend this function.
    registry.add<PlayerPushObject>("PlayerPushObject")
        .field("forceMagnitude", &PlayerPushObject::forceMagnitude)
        .field("power", &PlayerPushObject::power)
        .field("skin", &PlayerPushObject::skin);
    registry.add<BallCourse>("BallCourse").field("fallHeight", &BallCourse::fallHeight);
    registry.add<BallGoal>("BallGoal").field("MadeIt", &BallGoal::MadeIt);
    registry.add<GravityController>("GravityController")
        .field("playerSpeed", &GravityController::playerSpeed)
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

}  // namespace game
