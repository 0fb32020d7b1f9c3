// Controller: construction, the creation step (the move input) and the
// scene-start steps, in the order the stage needs them.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/save/save.h"
#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/services/analytics_events.h"
#include "game/stage/controller.h"
#include "game/stage/move_input_guard.h"
#include "game/stage/reload_inste.h"
#include "game/stage/results_panel.h"
#include "game/stage/screen_lookups.h"

namespace game {

// Scene fields: the turning rate, the four tutorial objects, the unit ids
// and the listeners of the four closed events. Everything else the
// controller finds or sets itself when its scene starts.
void Controller::describe(engine::ClassBuilder<Controller>& d) {
    d.field("rotateSpeed", &Controller::rotateSpeed)
        .field("JPTuto", &Controller::JPTuto)
        .field("JPMark", &Controller::JPMark)
        .field("ENTuto", &Controller::ENTuto)
        .field("ENMark", &Controller::ENMark)
        .field("adUnitId", &Controller::adUnitId)
        .field("OnClosedAd", &Controller::OnClosedAd)
        .field("adUnitIdSkip", &Controller::adUnitIdSkip)
        .field("OnClosedAdSkip", &Controller::OnClosedAdSkip)
        .field("adUnitIdCoin", &Controller::adUnitIdCoin)
        .field("OnClosedAdCoin", &Controller::OnClosedAdCoin)
        .field("adUnitIdSP", &Controller::adUnitIdSP)
        .field("OnClosedAdSP", &Controller::OnClosedAdSP)
        .operation("GameOver", &Controller::GameOver)
        .operation("BreakTower", &Controller::BreakTower)
        .operation("GetInStage", &Controller::GetInStage)
        .operation("OnClickNext", &Controller::OnClickNext)
        .operation("OnClickReload", &Controller::OnClickReload)
        .operation("Skip", &Controller::Skip)
        .operation("CoinBye", &Controller::CoinBye)
        .operation("SpecialOffer", &Controller::SpecialOffer)
        .operation("SPCancel", &Controller::SPCancel)
        .operation("Yes", &Controller::Yes)
        .operation("No", &Controller::No)
        .operation("RequestReview", &Controller::RequestReview)
        .operation("RequestInterstitial", &Controller::RequestInterstitial)
        .operation("requestRewaSkip", &Controller::requestRewaSkip)
        .operation("requestRewaCoin", &Controller::requestRewaCoin)
        .operation("requestRewaSP", &Controller::requestRewaSP)
        .startOrder(Controller::kStartOrder);
}

namespace {

// Played stage numbers that prepare the stage-clear interstitial.
constexpr std::array<std::int32_t, 13> kInterstitialStages{1, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28};

// Retries counted before the retry interstitial is shown at a scene start.
constexpr std::int32_t kRetriesPerInterstitial = 3;

}  // namespace

// Binding happens at construction, so each slot has its handlers before prepareAdverts makes the
// first request at scene start. The lambdas capture this, so the controller must stay at the same
// address for as long as a slot may call them. The designated initialisers have to keep the order
// in which the handler struct declares its members.
Controller::Controller() {
    interstitial.bind(*this, adUnitId,
                      {.loaded = [this](const engine::AdEvent& e) { HandleOnAdLoaded(e); },
                       .failedToLoad = [this](const engine::AdEvent& e) { HandleOnAdFailedToLoad(e); },
                       .closed = [this](const engine::AdEvent& e) { HandleOnAdClosed(e); }});
    rewardedAdSP.bind(*this, adUnitIdSP,
                      {.earnedReward = [this](const engine::AdEvent& e) { HandleUserEarnedRewardSP(e); },
                       .failedToLoad = [this](const engine::AdEvent& e) { HandleOnAdFailedToLoadSP(e); },
                       .closed = [this](const engine::AdEvent& e) { HandleOnAdClosedSP(e); }});
    // The reward and the close are separate events: only the reward handler advances the stage,
    // while the close handler just brings back the failed results.
    rewardedAdSkip.bind(*this, adUnitIdSkip,
                        {.earnedReward = [this](const engine::AdEvent& e) { HandleUserEarnedReward(e); },
                         .failedToLoad = [this](const engine::AdEvent& e) { HandleOnAdFailedToLoadSkip(e); },
                         .closed = [this](const engine::AdEvent& e) { HandleOnAdClosedSkip(e); }});
    rewardedAdCoin.bind(*this, adUnitIdCoin,
                        {.earnedReward = [this](const engine::AdEvent& e) { HandleUserEarnedRewardCoin(e); },
                         .failedToLoad = [this](const engine::AdEvent& e) { HandleOnAdFailedToLoadCoin(e); },
                         .closed = [this](const engine::AdEvent& e) { HandleOnAdClosedCoin(e); }});
}

// The input object has to exist first, because onEnable hands its pointer on.
void Controller::onCreate() {
    playerInput = std::make_unique<PlayerControll>(world());
    onEnable();
}

void Controller::onEnable() { enableMoveInput(playerInput.get(), world().log()); }

// reloadStageScene calls this itself, before it starts the fade to the new scene.
void Controller::onDisable() { disableMoveInput(playerInput.get(), world().log()); }

// The order matters. The wolf number is read first because the speed and stamina keys are built
// from it, and the stamina must be known before findStaminaDisplay receives it. checkAds is
// cleared before prepareAdverts, which may set it to 1.
void Controller::onSceneStart() {
    GoalHantei = false;
    skin = world().store().readInt(keys::Skin);
    CoinButton = refOf("Bye3");
    readWolfStats();
    Like = refOf("Like");
    // The reference is taken before hiding; the goal on stage 5 shows the panel again through it.
    setObjectShown(Like, false);
    findWolfParts();
    findStaminaDisplay();
    StayConf = false;
    findResultsPanel();
    jump = 0;
    checkAds = 0;
    waitTime = kRewardedRetrySteps;
    prepareAdverts();
    collectTowers();
    showRetryInterstitialWhenDue();
    showTutorialOnFirstPlay();
    events::log(world(), events::start(playedStage()));
}

void Controller::readWolfStats() {
    const engine::SaveStore& store = world().store();
    speed = static_cast<float>(store.readInt(keys::wolfKey(keys::Speed, skin)));
    hpp = kRunStepsPerPoint;
    hp = store.readInt(keys::wolfKey(keys::Life, skin));
}

// Besides the lookups, this resets the attempt's coins and the flags for the run sound and the
// handled failure. A missing part is reported and the start goes on.
void Controller::findWolfParts() {
    RunSE = 0;
    FC = 0;
    cc = engine::ComponentRef<engine::CharacterMover>(object().getComponent<engine::CharacterMover>());
    maxJump = 5;
    animCon = engine::ComponentRef<engine::Animator>(object().getComponent<engine::Animator>());
    coins = 0;
    if (!cc) report("its object has no CharacterMover");
    if (!animCon) report("its object has no Animator");
}

// The game:: prefix is needed: without it the name would find this member, which takes no
// arguments.
void Controller::findStaminaDisplay() { game::findStaminaDisplay(world(), Stamina, Sring, hp, reporter()); }

void Controller::findResultsPanel() {
    game::findResultsPanel(world(), ClearFail, Clear, Fail, CoinT, reporter());
    findOfferPanels(world(), NewSkin, Gift, reporter());
}

// The stage interstitial only on the stages of its list; the special offer
// only in a normal run of stage 2 while its wolf is not owned; skip and
// triple coins always.
void Controller::prepareAdverts() {
    const engine::SaveStore& store = world().store();
    const std::int32_t stage = playedStage();
    if (std::find(kInterstitialStages.begin(), kInterstitialStages.end(), stage) != kInterstitialStages.end()) {
        RequestInterstitial();
        // Set on request, not on arrival. The goal then leaves out the jingle and calls GameOver,
        // which falls back to the results panel if the advert is not ready.
        checkAds = 1;
    }
    if (store.readInt(keys::Now) == 2 && store.readInt(keys::PorM) == 0 &&
        store.readInt(keys::wolfKey(keys::Skin, 1)) == 0) {
        requestRewaSP();
        // Makes the goal show the offer panel in place of the results.
        Housyu = 1;
    }
    // Requested ahead of need, since the buttons only log and return while their advert is not
    // loaded.
    requestRewaSkip();
    requestRewaCoin();
}

void Controller::collectTowers() {
    for (engine::SceneObject* tower : world().findAllWithTag("Tower")) TowerList.push_back(tower->ref());
    BrokenCount = 0;
    ZanTower = findText("TCount");
    // With three towers placed, the text starts as "0/3".
    if (ZanTower) ZanTower->text = "0/" + std::to_string(TowerList.size());
}

// OnClickReload does the counting. The first retry makes the count 1 and prepares the advert, the
// third makes it 3, and the reloaded scene shows the advert here.
void Controller::showRetryInterstitialWhenDue() {
    engine::SaveStore& store = world().store();
    if (store.readInt(keys::Reload) != kRetriesPerInterstitial || store.readInt(keys::Now) <= 1) return;
    engine::SceneObject* holder = findObject("InsteReload");
    ReloadInste* retryAdvert = holder ? holder->getComponent<ReloadInste>() : nullptr;
    if (!retryAdvert) {
        // The count stays due: the next scene start that finds the holder shows it.
        if (holder) report("scene object \"InsteReload\" has no ReloadInste");
        return;
    }
    retryAdvert->GameOverR();
    logLine("fef");
    // Without the reset, the count would still be 3 after Next, and the following scene start
    // would show the advert again.
    store.writeInt(keys::Reload, 0);
}

// All four panels are set on every start, so those left visible in the scene are hidden when it is
// not the first play.
void Controller::showTutorialOnFirstPlay() {
    engine::SaveStore& store = world().store();
    const bool firstPlay =
        store.readInt(keys::Now) == 0 && store.readInt(keys::PorM) == 0 && store.readInt(keys::Tuto) == 0;
    const bool japanese = deviceIsJapanese();
    const std::pair<const char*, const engine::ObjectRef*> panels[] = {
        {"JPTuto", &JPTuto}, {"JPMark", &JPMark}, {"ENTuto", &ENTuto}, {"ENMark", &ENMark}};
    for (const auto& [field, panel] : panels)
        if (!*panel) report(std::string("field ") + field + " names no object");
    setObjectShown(JPTuto, firstPlay && japanese);
    setObjectShown(JPMark, firstPlay && japanese);
    setObjectShown(ENTuto, firstPlay && !japanese);
    setObjectShown(ENMark, firstPlay && !japanese);
    // Saved as soon as the tutorial is shown, so a retry of the same stage does not repeat it.
    if (firstPlay) store.writeInt(keys::Tuto, 1);
}

}  // namespace game
