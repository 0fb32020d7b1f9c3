// The practice stage's player controller, on the wolf next to its character
// mover and animator. The wolf runs with fixed stats (speed 100, stamina
// 100) whatever wolf the player owns, with no sound, no towers and no
// rewarded adverts; it steers, drains stamina while the wolf moves, reacts
// to jump, rest, damage, coin and goal volumes, and offers Next and the
// question whether the player likes the game. It has no end state: the
// wolf can be steered after the goal and after a failure. The goal's steps
// (coins credited, stage advanced) run once per attempt. The steps every
// player controller takes alike are in wolf_run.h, stamina_display.h,
// results_panel.h, screen_lookups.h and move_input_guard.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/class_builder.h"
#include "engine/content/field_value.h"
#include "engine/math/math.h"
#include "engine/physics/character_mover.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/services/ads/ads.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/input/player_controll.h"
#include "game/services/ad_slot.h"
#include "game/services/ad_unit_ids.h"
#include "game/services/review_sequence.h"

namespace game {

class TestContoller : public engine::Component {
    // Fields in the order the controller declares them.
    float playerSpeed = 2;  // no operation reads it
    float jumpHeight = 1;   // no operation reads it
    engine::ComponentRef<engine::CharacterMover> controller;  // no operation reads it
    std::unique_ptr<PlayerControll> playerInput;

public:
    static void describe(engine::ClassBuilder<TestContoller>& d);

    engine::Vec3 move{0, 0, 0};  // no operation reads it
    engine::Vec3 dir{0, 0, 0};   // no operation reads it
    engine::Vec2 movementInput{0, 0};  // no operation reads it
    float speed = 0;
    float jump = 0;     // vertical input, never changed from 0
    float maxJump = 0;  // no operation reads it
    std::int32_t hp = 0;
    float hpp = 0;  // counts moving steps down to the next stamina point
    // No stamina drain and no failure check while set (rest area, goal).
    bool StayConf = false;
    std::int32_t coins = 0;
    engine::Vec3 maezahyo{0, 0, 0};  // the wolf's position at the end of the last physics step
    engine::ComponentRef<engine::UiImage> Sring;

private:
    engine::ComponentRef<engine::Animator> animCon;

public:
    engine::ComponentRef<engine::UiText> Stamina;
    engine::ComponentRef<engine::UiText> CoinT;
    engine::ObjectRef ClearFail;
    engine::ObjectRef Clear;
    engine::ObjectRef Fail;
    float rotateSpeed = 1;
    std::int32_t FC = 0;  // 1 once the failure has been handled
    engine::ObjectRef NewSkin;  // no operation uses it
    engine::ObjectRef Gift;     // no operation uses it
    engine::ComponentRef<engine::CharacterMover> cc;
    std::string nowanime;  // no operation reads it
    std::int32_t RunSE = 0;  // 1 while the wolf runs outside the jump clip
    engine::ObjectRef Like;

private:
    AdSlot interstitial{engine::AdFormat::Interstitial};

public:
    std::vector<engine::BoundCall> OnClosedAd;

private:
    std::string adUnitId = ad_units::PracticeInterstitial;

public:
    std::int32_t checkAds = 0;  // 1 from the first frame: the goal always goes through GameOver
    std::int32_t checkRewa = 0;   // no operation reads it
    std::int32_t SkinHantei = 0;  // no operation reads it
    std::int32_t Housyu = 0;      // no operation reads it
    // Set when the goal's steps have run, so entering the goal again in the
    // same attempt neither credits the coins nor advances the stage again.
    bool goalReached = false;

    TestContoller();

    void onCreate() override;
    void onSceneStart() override;
    void onPhysicsStep() override;
    void onTriggerEntered(engine::Collider& other) override;
    void onTriggerStays(engine::Collider& other) override;
    void onTriggerLeft(engine::Collider& other) override;

    void GameOver();
    void OnClickNext();
    void Yes();
    void No();
    void RequestReview();
    std::unique_ptr<ReviewSequence> RequestReviewAndroid();
    void RequestInterstitial();
    void HandleOnAdLoaded(const engine::AdEvent& args);
    void HandleOnAdFailedToLoad(const engine::AdEvent& args);
    void HandleOnAdClosed(const engine::AdEvent& args);

private:
    void onEnable();
    void onDisable();

    // Physics step
    void runState(engine::Vec2 input);
    void turn(engine::Vec2 input);
    void moveWolf(engine::Vec2 input);
    void drainStamina();
    void checkFailure();
    void reportMissingParts();

    // Contacts
    void goal();
    void pickUpCoin(engine::SceneObject& coin);
    void damage(std::int32_t points);
    void leaveDamage();

    void setAnimatorFlag(const char* name, bool value);
    // Tells a problem of the scene's content in one debug line naming this controller.
    void report(const std::string& problem);
};

}  // namespace game
