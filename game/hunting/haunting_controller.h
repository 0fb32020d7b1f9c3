// The player's wolf in the hunting scene, on the object "Wolf" beside its
// character mover and animator. When the scene starts it reads the played
// wolf's speed and stamina, shows the retry interstitial when it is due,
// finds the hunting screen's objects and, from the second hunting stage on,
// prepares the hunting interstitial. Every physics step it steers and moves
// the wolf and drains stamina while the wolf goes anywhere on the ground;
// stamina gone fails the hunt. Touching a prey (tagged "Goal") is the catch:
// 10 coins and the next hunting stage, saved at once. Next and Retry reload
// the scene; Retry also counts towards the retry interstitial.
//
// Split by concern: haunting_controller.cpp (creation, scene start, the
// physics step), haunting_controller_contacts.cpp (volumes and the catch),
// haunting_controller_results.cpp (buttons and the advert). The steps every
// player controller takes alike are in game/stage/: wolf_run.h,
// stamina_display.h, results_panel.h, screen_lookups.h, move_input_guard.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
#include "game/stage/screen_lookups.h"


namespace game {

class BGMManager;

class HauntingController : public engine::Component {
    float playerSpeed = 2;  // no operation reads it
    float jumpHeight = 1;   // no operation reads it
    engine::ComponentRef<engine::CharacterMover> controller;  // no operation reads it
    std::unique_ptr<PlayerControll> playerInput;

public:
    static void describe(engine::ClassBuilder<HauntingController>& d);

    // The drain counter runs 2, 1, 0 and a point goes when it drops below 0:
    // one stamina point every third step that moved the wolf on the ground.
    static constexpr float kDrainStepsReset = 2;

    engine::Vec3 move{0, 0, 0};        // no operation reads it
    engine::Vec3 dir{0, 0, 0};         // no operation reads it
    engine::Vec2 movementInput{0, 0};  // no operation reads it
    float speed = 0;    // the played wolf's speed
    float jump = 0;     // vertical input: 0 from the scene start on
    float maxJump = 0;  // no operation reads it
    std::int32_t hp = 0;  // stamina points; a damage area can take it below 0
    float hpp = 0;        // moving steps left until the next stamina point
    // In a rest area, on a prey or after a catch: no drain and no failure check.
    bool StayConf = false;
    std::int32_t coins = 0;      // no operation reads it
    std::int32_t haunt_hit = 0;  // 1 once a catch has happened in this visit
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
    engine::ObjectRef NewSkin;  // hidden at the start, never shown here
    engine::ObjectRef Gift;     // hidden at the start, never shown here
    engine::ComponentRef<engine::CharacterMover> cc;
    std::string nowanime;  // no operation reads it
    std::int32_t FC = 0;     // 1 once the failure has been handled
    std::int32_t RunSE = 0;  // 1 while the run sound has been started
    engine::ObjectRef StartPanel;  // "StartCanvas"
    std::int32_t skin = 0;         // the wolf being played
    // The hunt is over (caught by trigger, or failed): the physics step does nothing.
    bool GoalHantei = false;

private:
    AdSlot interstitial{engine::AdFormat::Interstitial};

public:
    std::vector<engine::BoundCall> OnClosedAd;

private:
    std::string adUnitId = ad_units::HuntingInterstitial;

public:
    std::int32_t checkAds = 0;  // 1 when the hunting interstitial was requested at the start
    std::int32_t clearnum = 0;  // the hunting stage at a retry, for its event

    HauntingController();

    void onCreate() override;
    void onSceneStart() override;
    void onPhysicsStep() override;
    void onTriggerEntered(engine::Collider& other) override;
    void onTriggerStays(engine::Collider& other) override;
    void onTriggerLeft(engine::Collider& other) override;
    void onCollision(const engine::Collision& collision) override;

    void StartHaunt();
    void StartPanelDis();
    void OnClickNext();
    void OnClickReload();
    void GameOver();
    void RequestInterstitial();
    void HandleOnAdLoaded(const engine::AdEvent& args);
    void HandleOnAdFailedToLoad(const engine::AdEvent& args);
    void HandleOnAdClosed(const engine::AdEvent& args);

private:
    void onEnable();
    void onDisable();

    // Scene start
    void readWolfStats();
    void showRetryInterstitialWhenDue();
    void findWolfParts();
    void reportMissingParts();

    // Physics step
    void runState(engine::Vec2 input);
    void turn(engine::Vec2 input);
    void moveWolf(engine::Vec2 input);
    void drainOrFail();
    void fail();

    // Contacts
    void catchByTrigger();
    void catchByCollision();
    void payCatch();
    void stayInDamage();
    void leaveDamage();

    void setAnimatorFlag(const char* name, bool value);
    void tellSound(void (BGMManager::*operation)());
    std::int32_t huntingStage() const;
    void report(const std::string& problem);
    ReportProblem reporter();

    bool soundManagerMissingReported_ = false;
};

}  // namespace game
