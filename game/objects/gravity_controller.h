// The player controller of the rolling-ball stage, on the ball itself
// (scene object "Sphere", with its rigid body). Every physics step the move
// input pushes the ball with a force of 60 per unit of input, the wolf
// model "Wolf" is put one unit below the ball's centre and turns smoothly
// towards the input. Physics does the rest: there is no stamina drain, no
// contact handling and no goal; the stamina display and the results panel
// are only set to their starting state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/physics/character_mover.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/input/player_controll.h"

namespace game {

class GravityController : public engine::Component {
    // Fields in the order the controller declares them.
    float playerSpeed = 2;  // no operation reads it
    float jumpHeight = 1;   // no operation reads it
    engine::ComponentRef<engine::CharacterMover> controller;  // no operation reads it
    std::unique_ptr<PlayerControll> playerInput;

public:
    static void describe(engine::ClassBuilder<GravityController>& d);

    engine::Vec3 move{0, 0, 0};        // no operation reads it
    engine::Vec3 dir{0, 0, 0};         // no operation reads it
    engine::Vec2 movementInput{0, 0};  // no operation reads it
    float speed = 0;    // force factor
    float jump = 0;     // no operation reads it
    float maxJump = 0;  // no operation reads it
    std::int32_t hp = 0;  // shown, never changed
    float hpp = 0;        // no operation reads it
    bool StayConf = false;   // no operation reads it
    std::int32_t coins = 0;  // no operation reads it
    engine::Vec3 maezahyo{0, 0, 0};  // no operation uses it
    engine::ComponentRef<engine::UiImage> Sring;

private:
    engine::ComponentRef<engine::Animator> animCon;

public:
    engine::ComponentRef<engine::UiText> Stamina;
    engine::ComponentRef<engine::UiText> CoinT;
    engine::ObjectRef ClearFail;
    engine::ObjectRef Clear;
    engine::ObjectRef Fail;
    float rotateSpeed = 1;  // no operation reads it: the turn uses a fixed factor
    engine::ObjectRef NewSkin;
    engine::ObjectRef Gift;
    engine::ObjectRef Player;  // "Parent"; no operation reads it
    engine::ObjectRef Wolf;
    engine::ObjectRef Ball;

    void onCreate() override;
    void onSceneStart() override;
    void onPhysicsStep() override;

private:
    void onEnable();
    void onDisable();

    // First frame
    void findStaminaDisplay();
    void hideResultsPanel();
    void hideOfferPanels();
    void findBallAndWolf();
    engine::SceneObject* findObject(std::string_view name);
    // Tells a problem of the scene's content in one debug line naming this controller.
    void report(const std::string& problem);
    std::function<void(const std::string&)> reporter();

    // Physics step
    void setRunFlag(engine::Vec2 input);
    void pushBall(engine::Vec2 input);
    void carryWolf();
    void turnWolf(engine::Vec2 input);
};

}  // namespace game
