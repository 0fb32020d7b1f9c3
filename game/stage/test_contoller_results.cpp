// The practice controller's end of an attempt: GameOver, the buttons of the
// results and question panels, the practice interstitial's handlers, and
// the stamina display and panels they all touch.
#include <string>

#include "engine/routines/routines.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"
#include "game/core/scene_names.h"
#include "game/services/analytics_events.h"
#include "game/stage/test_contoller.h"

namespace game {

namespace {

constexpr float kNextFadeSeconds = 0.25f;

}  // namespace

// Nothing requests the practice interstitial when the scene starts, so the
// results panel is the ordinary path.
void TestContoller::GameOver() {
    if (interstitial.isLoaded() && interstitial.show()) return;
    showResultsAsCleared();
}

void TestContoller::OnClickNext() { world().fadeToScene(std::string(scenes::SampleScene), kNextFadeSeconds); }

void TestContoller::Yes() {
    events::log(world(), events::Like);
    engine::RoutineRunner::of(world()).start(*this, RequestReviewAndroid());
    world().log().write("REVIEW");
    setShown(Like, "Like", false);
    showResultsAsCleared();
}

// Only "Clear" is shown; "ClearFail" and "Fail" stay as they are.
void TestContoller::No() {
    events::log(world(), events::Dislike);
    setShown(Like, "Like", false);
    world().log().write("NoREVIEW");
    setShown(Clear, "Clear", true);
}

void TestContoller::RequestReview() { engine::RoutineRunner::of(world()).start(*this, RequestReviewAndroid()); }

std::unique_ptr<ReviewSequence> TestContoller::RequestReviewAndroid() { return std::make_unique<ReviewSequence>(); }

void TestContoller::RequestInterstitial() { interstitial.request(); }

void TestContoller::HandleOnAdLoaded(const engine::AdEvent& /*args*/) { interstitial.loadedSteps(); }

void TestContoller::HandleOnAdFailedToLoad(const engine::AdEvent& /*args*/) { interstitial.failedToLoadSteps(); }

void TestContoller::HandleOnAdClosed(const engine::AdEvent& /*args*/) {
    interstitial.closedSteps(OnClosedAd);
    showResultsAsCleared();
}

// --- the stamina display and the panels ---------------------------------------

void TestContoller::showHp() { showStaminaText(hp <= 0 ? "0" : std::to_string(hp)); }

void TestContoller::showStaminaText(const std::string& text) {
    if (!Stamina) return missing("UI text of \"StaminaM\"");
    Stamina->text = text;
}

void TestContoller::setStaminaColour(const engine::Colour& colour) {
    if (Stamina) Stamina->colour = colour;
    else missing("UI text of \"StaminaM\"");
    if (Sring) Sring->colour = colour;
    else missing("UI image of \"Sring\"");
}

void TestContoller::setRingSize(float side) {
    engine::UiRect* rect = Sring ? Sring->object().getComponent<engine::UiRect>() : nullptr;
    if (!rect) return missing("UI rect of \"Sring\"");
    rect->size = engine::Vec2(side, side);
}

void TestContoller::showResultsAsCleared() {
    setShown(ClearFail, "ClearFail", true);
    setShown(Clear, "Clear", true);
    setShown(Fail, "Fail", false);
}

void TestContoller::setShown(const engine::ObjectRef& panel, const char* field, bool shown) {
    if (!panel) return missing(std::string("object for ") + field);
    panel->setShown(shown);
}

void TestContoller::setAnimatorFlag(const char* name, bool value) {
    if (animCon) animCon->SetBool(name, value);
}

// The scene is expected to provide these; one line names what is missing.
void TestContoller::missing(const std::string& what) {
    world().log().write("TestContoller on \"" + object().name() + "\": no " + what);
}

}  // namespace game
