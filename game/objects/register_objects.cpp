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

void registerObjectsClasses(engine::ComponentRegistry& registry) {
    registry.add<MoveSide>("MoveSide");
    registry.add<MoveWallYoko>("MoveWallYoko");
    registry.add<TateMoveWall>("TateMoveWall");
    registry.add<MoveWall>("MoveWall");
    registry.add<MoveWallBig>("MoveWallBig");
    registry.add<JustMoveForward>("JustMoveForward");
    registry.add<RotateWall>("RotateWall");
    registry.add<Rotator>("Rotator");
    registry.add<WheelController>("WheelController");
    registry.add<RotateJumpBase>("RotateJumpBase");
    registry.add<ForwardJumpBase>("ForwardJumpBase");
    registry.add<FireDisp>("FireDisp");
    registry.add<DoorAOpen>("DoorAOpen");
    registry.add<PlayerPushObject>("PlayerPushObject");
    registry.add<BallCourse>("BallCourse");
    registry.add<BallGoal>("BallGoal");
    registry.add<GravityController>("GravityController");
}

}  // namespace game
