// HauntingController: construction, the creation step (the move input), the
// scene-start steps and the physics step.
#include <string>

#include "engine/save/save.h"
#include "engine/content/component_registry.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/feedback/wolf_feedback.h"
#include "game/hunting/haunting_controller.h"
#include "game/services/analytics_events.h"
#include "game/stage/move_input_guard.h"
#include "game/stage/reload_inste.h"
#include "game/stage/results_panel.h"
#include "game/stage/stamina_display.h"
#include "game/stage/wolf_run.h"

namespace game {

// Scene fields: the tuning values, the turning rate, the closed event's
// listeners and the unit id. Everything else it finds when its scene starts.
void HauntingController::describe(engine::ClassBuilder<HauntingController>& d) {
    d.field("playerSpeed", &HauntingController::playerSpeed)
        .field("jumpHeight", &HauntingController::jumpHeight)
        .field("rotateSpeed", &HauntingController::rotateSpeed)
        .field("OnClosedAd", &HauntingController::OnClosedAd)
        .field("adUnitId", &HauntingController::adUnitId)
        .operation("StartHaunt", &HauntingController::StartHaunt)
        .operation("StartPanelDis", &HauntingController::StartPanelDis)
        .operation("OnClickNext", &HauntingController::OnClickNext)
        .operation("OnClickReload", &HauntingController::OnClickReload)
        .operation("GameOver", &HauntingController::GameOver)
        .operation("RequestInterstitial", &HauntingController::RequestInterstitial);
}

namespace {

// Retries counted before the retry interstitial is shown at a scene start,
// and the first hunting stage where that can happen.
constexpr std::int32_t kRetriesPerInterstitial = 3;
constexpr std::int32_t kFirstRetryAdvertStage = 2;
constexpr float kMaxJump = 5;

}  // namespace

HauntingController::HauntingController() {
    interstitial.bind(*this, adUnitId,
                      {.loaded = [this](const engine::AdEvent& e) { HandleOnAdLoaded(e); },
                       .failedToLoad = [this](const engine::AdEvent& e) { HandleOnAdFailedToLoad(e); },
                       .closed = [this](const engine::AdEvent& e) { HandleOnAdClosed(e); }});
}

// --- creation ------------------------------------------------------------------

void HauntingController::onCreate() {
    playerInput = std::make_unique<PlayerControll>(world());
    onEnable();
}

void HauntingController::onEnable() { enableMoveInput(playerInput.get(), world().log()); }

void HauntingController::onDisable() { disableMoveInput(playerInput.get(), world().log()); }

// --- first frame ---------------------------------------------------------------

void HauntingController::onSceneStart() {
    GoalHantei = false;
    clearnum = 0;
    readWolfStats();
    StartPanel = findScreenRef(world(), "StartCanvas", reporter());
    showRetryInterstitialWhenDue();
    haunt_hit = 0;
    findWolfParts();
    // Where the wolf stands now, so that the first step counts as moving only
    // when the wolf really moves.
    maezahyo = object().transform().position();
    findStaminaDisplay(world(), Stamina, Sring, hp, reporter());
    StayConf = false;
    findResultsPanel(world(), ClearFail, Clear, Fail, CoinT, reporter());
    findOfferPanels(world(), NewSkin, Gift, reporter());
    reportMissingParts();
    jump = 0;
    if (huntingStage() >= 1) {
        RequestInterstitial();
        checkAds = 1;
    }
    events::log(world(), events::startH(huntingStage()));
}

void HauntingController::readWolfStats() {
    const engine::SaveStore& store = world().store();
    skin = store.readInt(keys::Skin);
    speed = static_cast<float>(store.readInt(keys::wolfKey(keys::Speed, skin)));
    hpp = kDrainStepsReset;
    hp = store.readInt(keys::wolfKey(keys::Life, skin));
}

// The start panel waits for the advert to close. Without the advert's holder
// nothing would ever bring the panel back, so then the panel stays and the
// count stays due for a later start that finds the holder.
void HauntingController::showRetryInterstitialWhenDue() {
    engine::SaveStore& store = world().store();
    if (store.readInt(keys::Reload) != kRetriesPerInterstitial || huntingStage() < kFirstRetryAdvertStage) return;
    engine::SceneObject* holder = findScreenObject(world(), "InsteReload", reporter());
    ReloadInste* retryAdvert = holder ? holder->getComponent<ReloadInste>() : nullptr;
    if (!retryAdvert) {
        if (holder) report("scene object \"InsteReload\" has no ReloadInste");
        return;
    }
    setObjectShown(StartPanel, false);
    retryAdvert->GameOverR();
    world().log().write("fef");
    store.writeInt(keys::Reload, 0);
}

void HauntingController::findWolfParts() {
    cc = engine::ComponentRef<engine::CharacterMover>(object().getComponent<engine::CharacterMover>());
    maxJump = kMaxJump;
    animCon = engine::ComponentRef<engine::Animator>(object().getComponent<engine::Animator>());
    coins = 0;
    if (!cc) report("its object has no CharacterMover");
    if (!animCon) report("its object has no Animator");
}

void HauntingController::reportMissingParts() {
    if (Sring && !Sring->object().getComponent<engine::UiRect>()) report("scene object \"Sring\" has no UiRect");
}

// --- physics step --------------------------------------------------------------

void HauntingController::onPhysicsStep() {
    if (GoalHantei) return;
    const engine::Vec2 input = readMoveInput(playerInput.get());
    runState(input);
    turn(input);
    moveWolf(input);
    if (!StayConf) drainOrFail();
    maezahyo = object().transform().position();
}

// While the jump clip plays the run sound is marked as not started, so it
// starts again once the jump is over.
void HauntingController::runState(engine::Vec2 input) {
    switch (runStateOf(input, animCon.get())) {
    case RunState::Standing:
        tellSound(&BGMManager::StopRun);
        setAnimatorFlag("isRun", false);
        RunSE = 0;
        break;
    case RunState::Running:
        setAnimatorFlag("isRun", true);
        if (RunSE == 0) {
            tellSound(&BGMManager::StartRun);
            RunSE = 1;
        }
        break;
    case RunState::Jumping:
        RunSE = 0;
        break;
    }
}

void HauntingController::turn(engine::Vec2 input) {
    turnTowards(object().transform(), stickDirection(input, jump), rotateSpeed * world().time().physicsStep());
}

// A fixed distance per step, not scaled by time; the vertical part is always 0.
void HauntingController::moveWolf(engine::Vec2 input) {
    if (cc) cc->move(runDisplacement(input, jump, speed));
}

// Only a step that moved the wolf on the ground drains or fails, whatever
// the animator shows: standing, pushing into a wall or rising cost nothing.
void HauntingController::drainOrFail() {
    if (!movedOnGround(object().transform().position(), maezahyo)) return;
    if (hp > 0) {
        if (drainRunningStep(hp, hpp, kDrainStepsReset)) showDrainedStamina(Stamina.get(), Sring.get(), hp);
    } else if (FC == 0) {
        fail();
    }
}

// The stage music plays on; only the run sound stops.
void HauntingController::fail() {
    tellSound(&BGMManager::Fail);
    world().log().write("RFail");
    showStaminaText(Stamina.get(), "0");
    events::log(world(), events::failH(huntingStage()));
    setObjectShown(ClearFail, true);
    setObjectShown(Fail, true);
    GoalHantei = true;
    setObjectShown(Clear, false);
    setAnimatorFlag("isRun", false);
    tellSound(&BGMManager::StopRun);
    FC = 1;
    if (WolfFeedback* feedback = WolfFeedback::of(object())) feedback->Failed();
}

// --- helpers -------------------------------------------------------------------

void HauntingController::setAnimatorFlag(const char* name, bool value) {
    if (animCon) animCon->SetBool(name, value);
}

// Found anew at every use, as the sound manager may be replaced with a scene.
void HauntingController::tellSound(void (BGMManager::*operation)()) {
    if (BGMManager* sound = findBGMManager(world())) {
        (sound->*operation)();
        return;
    }
    if (soundManagerMissingReported_) return;
    soundManagerMissingReported_ = true;
    report("no sound manager \"BGMManager\"; the hunt plays without sound");
}

std::int32_t HauntingController::huntingStage() const { return world().store().readInt(keys::HNow); }

void HauntingController::report(const std::string& problem) {
    world().log().write("HauntingController on \"" + object().name() + "\": " + problem);
}

ReportProblem HauntingController::reporter() {
    return [this](const std::string& problem) { report(problem); };
}

}  // namespace game
