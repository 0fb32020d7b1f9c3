// An ad slot: the one interstitial or rewarded advert a component owns,
// made for the owner's unit-id setting with the owner's handlers. Every
// owner's request, show and closed steps go through here, so all slots
// share one life cycle: request makes a new advert (the previous one is
// dropped, not destroyed), attaches the handlers and loads it; closing
// destroys the advert in the field, raises the owner's closed event and
// requests again.
#pragma once

#include <string>
#include <vector>

#include "engine/content/field_value.h"
#include "engine/scene/component.h"
#include "engine/services/ads/ads.h"

namespace game {

// The owner's handlers. Interstitials attach loaded, failed to load and
// closed; rewarded adverts attach earned reward, failed to load and closed
// (their owners never react to a load). Owners name the ones they give:
// {.earnedReward = ..., .failedToLoad = ..., .closed = ...}.
struct AdSlotHandlers {
    engine::AdHandler loaded = {};
    engine::AdHandler earnedReward = {};
    engine::AdHandler failedToLoad = {};
    engine::AdHandler closed = {};
};

// The debug lines every slot's shared handlers write.
inline constexpr const char* kAdLoadedLine = "HandleAdLoaded event received";
inline constexpr const char* kAdFailedToLoadLine = "HandleFailedToReceiveAd event received with message: ";

class AdSlot {
public:
    explicit AdSlot(engine::AdFormat format) : format_(format) {}
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;

    // Ties the slot to its owner (the slot is a member of it), the owner's
    // unit-id setting (read at every request) and its handlers.
    void bind(engine::Component& owner, const std::string& unitIdSetting, AdSlotHandlers handlers);

    engine::AdFormat format() const { return format_; }
    // The advert in the field; none before the first request of the scene.
    engine::AdHandle advert() const { return advert_; }
    bool hasAdvert() const;

    void request();
    // An empty field reads as not loaded.
    bool isLoaded() const;
    // The ordinary show: only a loaded advert. Returns whether it showed.
    bool showIfLoaded();
    // Asks the service to show without asking whether the advert is loaded.
    bool show();
    void destroyAdvert();

    // The shared steps of the closed handler, before the owner's own:
    // destroy the advert in the field, raise the closed event, request again.
    void closedSteps(const std::vector<engine::BoundCall>& closedEvent);
    // The shared loaded and failed-to-load handlers: one debug line each.
    void loadedSteps() const;
    void failedToLoadSteps() const;

private:
    engine::AdService* service() const;

    engine::AdFormat format_;
    engine::AdHandle advert_;
    engine::Component* owner_ = nullptr;       // the component this slot is a member of
    const std::string* unitId_ = nullptr;      // a field of that component
    AdSlotHandlers handlers_;
};

}  // namespace game
