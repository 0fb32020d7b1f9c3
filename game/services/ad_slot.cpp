/*
 * Carries one advert through request, load, show and close on behalf of its owner. bind() must
 * come first, since the service is reached through the owner. request() replaces the handle in the
 * field, and closedSteps() ends with another request(), so a closed advert is followed by a new
 * one.
 */
#include "game/services/ad_slot.h"

#include <cassert>

#include "engine/world/world.h"

namespace game {

// The assert rejects a handler that request() would not attach: earnedReward on an interstitial,
// loaded on a rewarded slot. Owner and setting are kept as pointers, so both must live as long as
// the slot is used.
void AdSlot::bind(engine::Component& owner, const std::string& unitIdSetting, AdSlotHandlers handlers) {
    assert((format_ == engine::AdFormat::Interstitial ? !handlers.earnedReward : !handlers.loaded) &&
           "a handler this format never attaches");
    owner_ = &owner;
    unitId_ = &unitIdSetting;
    handlers_ = std::move(handlers);
}

// With asserts compiled out, an unbound slot or a missing service gives null, which the callers
// test for.
engine::AdService* AdSlot::service() const {
    assert(owner_ && "the slot is not bound to its owner");
    engine::AdService* ads = owner_ ? owner_->world().service<engine::AdService>() : nullptr;
    assert(ads && "the world has no advertising service");
    return ads;
}

bool AdSlot::hasAdvert() const {
    engine::AdService* ads = service();
    return ads && ads->exists(advert_);
}

void AdSlot::request() {
    engine::AdService* ads = service();
    if (!ads) return;
    advert_ = ads->create(format_, *unitId_, owner_->object().ref());
    auto attach = [&](engine::AdEventKind kind, const engine::AdHandler& handler) {
        if (handler) ads->attach(advert_, kind, handler);
    };
    if (format_ == engine::AdFormat::Interstitial) attach(engine::AdEventKind::Loaded, handlers_.loaded);
    else attach(engine::AdEventKind::EarnedReward, handlers_.earnedReward);
    attach(engine::AdEventKind::FailedToLoad, handlers_.failedToLoad);
    attach(engine::AdEventKind::Closed, handlers_.closed);
    // Loading comes last so that the handlers are in place before the advert can report a result.
    ads->load(advert_, engine::AdRequest{});
}

bool AdSlot::isLoaded() const {
    engine::AdService* ads = service();
    return ads && ads->isLoaded(advert_);
}

bool AdSlot::showIfLoaded() { return isLoaded() && show(); }

bool AdSlot::show() {
    engine::AdService* ads = service();
    return ads && ads->show(advert_);
}

void AdSlot::destroyAdvert() {
    if (engine::AdService* ads = service()) ads->destroy(advert_);
}

void AdSlot::closedSteps(const std::vector<engine::BoundCall>& closedEvent) {
    destroyAdvert();
    // Listeners run after the destroy and before the new request; one that is gone is logged
    // without stopping the others.
    for (const engine::BoundCall& listener : closedEvent)
        if (!listener.invoke())
            owner_->world().log().write("advert closed: a listener of \"" + owner_->object().name() +
                                        "\" is gone and was skipped");
    request();
}

void AdSlot::loadedSteps() const { owner_->world().log().write(kAdLoadedLine); }

void AdSlot::failedToLoadSteps() const { owner_->world().log().write(kAdFailedToLoadLine); }

}  // namespace game
