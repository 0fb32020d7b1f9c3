// The player's wolf in a normal stage, on the object "Wolf" beside its
// character mover and animator. When the scene starts it reads the played
// wolf's speed and stamina, finds the stage screen's objects, prepares the
// stage's adverts, counts the towers and shows the first-play tutorial.
// Every physics step it steers and moves the wolf by the move input, drains
// stamina while the wolf runs and fails the attempt when stamina is gone.
// Trigger volumes of the stage hurt, rest, launch and reward it; the goal
// saves the clear and opens the panels that follow. The panels' buttons
// (next, retry, skip, triple coins, special offer, the review question)
// and the four ad slots' handlers are here too.
//
// The work is split by concern: controller_start.cpp (creation and scene
// start), controller_step.cpp (physics step), controller_contacts.cpp
// (trigger volumes and the goal), controller_towers.cpp, controller_results.cpp
// (buttons), controller_ads.cpp (slots and handlers), controller_lookups.cpp
// (the lookups all of them share). The steps every player controller takes
// alike are in wolf_run.h, stamina_display.h, results_panel.h,
// screen_lookups.h and move_input_guard.h.
#pragma once

#include <cstdint>
#include <functional>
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
#include "game/services/review_sequence.h"

namespace game {

class BGMManager;

class Controller : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Controller>& d);

    // After the stage loader (the towers it places are collected here) and
    // after the sound manager has gathered its sources.
    static constexpr int kStartOrder = 10;
    // Re-request countdown of the rewarded adverts, in physics steps.
    static constexpr float kRewardedRetrySteps = 200;
    // Running steps per stamina point, less one: the counter runs 3, 2, 1, 0
    // and the point goes when it drops below 0, on every fourth running step.
    static constexpr float kRunStepsPerPoint = 3;

    float playerSpeed = 2;   // no operation reads it
    float jumpHeight = 1;    // no operation reads it
    engine::ComponentRef<engine::CharacterMover> controller;  // no operation reads it
    std::unique_ptr<PlayerControll> playerInput;
    engine::Vec3 move{0, 0, 0};        // no operation reads it
    engine::Vec3 dir{0, 0, 0};         // no operation reads it
    engine::Vec2 movementInput{0, 0};  // no operation reads it
    float speed = 0;    // the played wolf's speed
    float jump = 0;     // vertical input: 0 from the scene start on
    float maxJump = 0;  // no operation reads it
    std::int32_t hp = 0;  // stamina points
    float hpp = 0;        // running steps left until the next stamina point
    // In a rest area or on the goal: no drain and no failure check.
    bool StayConf = false;
    std::int32_t coins = 0;  // picked up in this attempt
    engine::Vec3 maezahyo{0, 0, 0};  // the wolf's position at the end of the last physics step
    engine::ComponentRef<engine::UiImage> Sring;
    engine::ObjectRef CoinButton;  // "Bye3"
    engine::ComponentRef<engine::Animator> animCon;
    engine::ComponentRef<engine::UiText> Stamina;
    engine::ComponentRef<engine::UiText> CoinT;
    engine::ObjectRef ClearFail;
    engine::ObjectRef Clear;
    engine::ObjectRef Fail;
    float rotateSpeed = 1;
    std::int32_t FC = 0;  // 1 once the failure has been handled
    engine::ObjectRef NewSkin;
    engine::ObjectRef Gift;
    engine::ComponentRef<engine::CharacterMover> cc;
    std::string nowanime;  // no operation reads it
    std::int32_t RunSE = 0;  // 1 while the run sound has been started
    engine::ObjectRef Like;
    AdSlot interstitial{engine::AdFormat::Interstitial};
    std::vector<engine::BoundCall> OnClosedAd;
    std::string adUnitId = ad_units::StageInterstitial;
    std::int32_t checkAds = 0;    // 1 when the stage interstitial was requested at scene start
    std::int32_t checkRewa = 0;   // no operation reads it
    std::int32_t SkinHantei = 0;  // no operation reads it
    std::int32_t Housyu = 0;      // 1 when the special-offer wolf is offered in this attempt
    std::string adUnitIdSkip = ad_units::Skip;
    AdSlot rewardedAdSkip{engine::AdFormat::Rewarded};
    std::vector<engine::BoundCall> OnClosedAdSkip;
    std::string adUnitIdCoin = ad_units::TripleCoins;
    AdSlot rewardedAdCoin{engine::AdFormat::Rewarded};
    std::vector<engine::BoundCall> OnClosedAdCoin;
    std::string adUnitIdSP = ad_units::SpecialOffer;
    AdSlot rewardedAdSP{engine::AdFormat::Rewarded};
    std::vector<engine::BoundCall> OnClosedAdSP;
    std::int32_t skin = 0;  // the played wolf
    std::vector<engine::ObjectRef> TowerList;
    std::int32_t BrokenCount = 0;
    engine::ComponentRef<engine::UiText> ZanTower;  // "TCount"
    std::int32_t clearnum = 0;  // the played stage at the moment of a retry
    std::int32_t NowStage = 0;  // "Now" at the moment the special offer is watched
    // The attempt is over (goal reached or failed): the physics step does
    // nothing and the goal's steps do not run again.
    bool GoalHantei = false;
    engine::ObjectRef JPTuto;
    engine::ObjectRef JPMark;
    engine::ObjectRef ENTuto;
    engine::ObjectRef ENMark;
    float waitTime = 0;  // physics steps until the rewarded adverts are re-requested

    Controller();

    void onCreate() override;
    void onSceneStart() override;
    void onPhysicsStep() override;
    void onTriggerEntered(engine::Collider& other) override;
    void onTriggerStays(engine::Collider& other) override;
    void onTriggerLeft(engine::Collider& other) override;

    // The goal, the towers and the new-wolf panel
    void GameOver();
    void BreakTower();
    void GetInStage();

    // Buttons of the results panel and the panels before it
    void OnClickNext();
    void OnClickReload();
    void Skip();
    void CoinBye();
    void SpecialOffer();
    void SPCancel();
    void Yes();
    void No();
    void RequestReview();
    std::unique_ptr<ReviewSequence> RequestReviewAndroid();

    // Ad slots and their handlers
    void RequestInterstitial();
    void requestRewaSkip();
    void requestRewaCoin();
    void requestRewaSP();
    void HandleOnAdLoaded(const engine::AdEvent& args);
    void HandleOnAdFailedToLoad(const engine::AdEvent& args);
    void HandleOnAdClosed(const engine::AdEvent& args);
    void HandleUserEarnedReward(const engine::AdEvent& args);
    void HandleOnAdFailedToLoadSkip(const engine::AdEvent& args);
    void HandleOnAdClosedSkip(const engine::AdEvent& args);
    void HandleUserEarnedRewardCoin(const engine::AdEvent& args);
    void HandleOnAdFailedToLoadCoin(const engine::AdEvent& args);
    void HandleOnAdClosedCoin(const engine::AdEvent& args);
    void HandleUserEarnedRewardSP(const engine::AdEvent& args);
    void HandleOnAdFailedToLoadSP(const engine::AdEvent& args);
    void HandleOnAdClosedSP(const engine::AdEvent& args);

private:
    void onEnable();
    void onDisable();

    // Scene start
    void readWolfStats();
    void findWolfParts();
    void findStaminaDisplay();
    void findResultsPanel();
    void prepareAdverts();
    void collectTowers();
    void showRetryInterstitialWhenDue();
    void showTutorialOnFirstPlay();

    // Physics step
    void countDownRewardedRetry();
    void runState(engine::Vec2 input);
    void turn(engine::Vec2 input);
    void moveWolf(engine::Vec2 input);
    void drainStamina();
    void checkFailure();

    // Contacts
    void goalSequence();
    void showReviewOrNewWolf();
    void pickUpCoin(engine::SceneObject& coin);
    void damage(std::int32_t points, const engine::SceneObject& hazard);
    void leaveDamage();

    // Buttons
    void reloadStageScene();

    // Lookups shared by every step
    engine::SceneObject* findObject(std::string_view name);
    engine::ObjectRef refOf(std::string_view name);
    engine::ComponentRef<engine::UiText> findText(std::string_view name);
    void tellSound(void (BGMManager::*operation)());
    void setAnimatorFlag(const char* name, bool value);
    bool deviceIsJapanese() const;
    std::int32_t playedStage() const;
    void logLine(std::string_view line);
    // Tells a problem of the scene's content in one debug line naming this controller.
    void report(const std::string& problem);
    std::function<void(const std::string&)> reporter();

    bool soundManagerMissingReported_ = false;
    // The damage volume that left no stamina, for the failed card's reason;
    // none once stamina is back or a run step took the last point.
    engine::ObjectRef finalBlow_;
};

}  // namespace game
