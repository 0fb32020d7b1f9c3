/*
 * Plays the soak's touches through the engine's own hit test. Each tick clears the review dialog
 * and a due advert before it steps the world, then samples the coins that step left behind. The
 * advert draws come from the generator the caller shares, so how many are made shifts every later
 * draw in a seeded run.
 */
#include "soak_hands.h"

#include <algorithm>

#include "engine/save/save.h"
#include "engine/services/review/review_stand_in.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/core/save_keys.h"

namespace soak {

namespace {

// A button squeezed below this (a panel closed by its animation) cannot be touched.
constexpr float kSmallestTouch = 1.0f;

}  // namespace

std::vector<WorkingButton> workingButtons(engine::World& world) {
    std::vector<WorkingButton> found;
    if (world.isCovered()) return found;
    for (engine::SceneObject* object : engine::uiDrawOrder(world)) {
        auto* button = object->getComponent<engine::UiButton>();
        if (!button || !button->isEnabled() || !button->interactable) continue;
        const engine::UiBox box = engine::canvasBox(*object);
        if (box.size().x < kSmallestTouch || box.size().y < kSmallestTouch) continue;
        // A button whose centre is taken by another one is left out, as a touch there would not
        // reach it.
        if (engine::buttonAt(world, box.centre()) != button) continue;
        found.push_back({object->name(), box.centre()});
    }
    return found;
}

// The close time of each advert is drawn once, when it is first seen.
bool Hands::closesNow(const engine::ShownAdvert& advert) {
    if (advert.advert != advert_) {
        advert_ = advert.advert;
        closeEarly_ = std::uniform_real_distribution<float>(0, 1)(random_) < earlyCloseChance_;
        // An early close takes a second draw: for a 30 second advert, a draw of 12 closes it once
        // 12 seconds have run.
        closeAtSeconds_ = closeEarly_ ? std::uniform_real_distribution<float>(0, advert.lengthSeconds)(random_)
                                      : advert.lengthSeconds;
    }
    // The small tolerance lets an elapsed time that rounding leaves just short still count as
    // reached.
    if (advert.elapsedSeconds + 1e-4f < closeAtSeconds_) return false;
    ++advertsClosed_;
    if (closeEarly_) ++earlyCloses_;
    return true;
}

bool Hands::press(engine::World& world, const WorkingButton& button) {
    return engine::pressAt(world, button.centre) != nullptr;
}

void Hands::watchCoins(engine::World& world) {
    // The minimum starts at 0, so balances above 0 leave it there and only a negative one moves
    // it.
    lowestCoins_ = std::min(lowestCoins_, world.store().readInt(game::keys::Coins));
}

void Hands::tick(engine::World& world) {
    if (engine::ReviewStandIn* review = engine::reviewStandIn(world); review && review->isDialogShown())
        review->closeDialog();
    engine::AdSimulator* ads = engine::adSimulator(world);
    if (const auto shown = ads ? ads->shown() : std::nullopt; shown && closesNow(*shown)) ads->closeShown();
    world.tick(engine::Time::kPhysicsStep);
    watchCoins(world);
}

}  // namespace soak
