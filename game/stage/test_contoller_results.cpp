// The practice controller's end of an attempt: GameOver, the buttons of the
// results and question panels and the practice interstitial's handlers.
#include <string>

#include "engine/routines/routines.h"
#include "engine/world/world.h"
#include "game/core/scene_names.h"
#include "game/services/analytics_events.h"
#include "game/stage/results_panel.h"
#include "game/stage/test_contoller.h"

namespace game {

namespace {

constexpr float kNextFadeSeconds = 0.25f;

}  // namespace

// Nothing requests the practice interstitial when the scene starts, so the
// results panel is the ordinary path.
void TestContoller::GameOver() {
    if (interstitial.isLoaded() && interstitial.show()) return;
    showResultsAsCleared(ClearFail, Clear, Fail);
}

void TestContoller::OnClickNext() { world().fadeToScene(std::string(scenes::SampleScene), kNextFadeSeconds); }

void TestContoller::Yes() {
    events::log(world(), events::Like);
    engine::RoutineRunner::of(world()).start(*this, RequestReviewAndroid());
    world().log().write("REVIEW");
    setObjectShown(Like, false);
    showResultsAsCleared(ClearFail, Clear, Fail);
}

// Only "Clear" is shown; "ClearFail" and "Fail" stay as they are.
void TestContoller::No() {
    events::log(world(), events::Dislike);
    setObjectShown(Like, false);
    world().log().write("NoREVIEW");
    setObjectShown(Clear, true);
}

void TestContoller::RequestReview() { engine::RoutineRunner::of(world()).start(*this, RequestReviewAndroid()); }

std::unique_ptr<ReviewSequence> TestContoller::RequestReviewAndroid() { return std::make_unique<ReviewSequence>(); }

void TestContoller::RequestInterstitial() { interstitial.request(); }

void TestContoller::HandleOnAdLoaded(const engine::AdEvent& /*args*/) { interstitial.loadedSteps(); }

void TestContoller::HandleOnAdFailedToLoad(const engine::AdEvent& /*args*/) { interstitial.failedToLoadSteps(); }

void TestContoller::HandleOnAdClosed(const engine::AdEvent& /*args*/) {
    interstitial.closedSteps(OnClosedAd);
    showResultsAsCleared(ClearFail, Clear, Fail);
}

void TestContoller::setAnimatorFlag(const char* name, bool value) {
    if (animCon) animCon->SetBool(name, value);
}

void TestContoller::report(const std::string& problem) {
    world().log().write("TestContoller on \"" + object().name() + "\": " + problem);
}

}  // namespace game
