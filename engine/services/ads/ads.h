// The advertising service as the game sees it: interstitial and rewarded
// adverts made for an ad unit id, loaded, shown and destroyed through
// handles, with handlers the service calls back on the main thread between
// frames. Adapters (the local simulator, later the phone SDKs) implement it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/object_ref.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded };

// An advert: a slot index and the generation the slot had when the advert
// was made. A destroyed advert's handle reads as none, and a default handle
// is none, so an advert field that was never requested needs no flag.
struct AdHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation

    bool isNone() const { return generation == 0; }
    friend bool operator==(const AdHandle&, const AdHandle&) = default;
};

// What an advert reports. Interstitials report loaded, failed to load,
// opening, closed and failed to show; rewarded adverts also earned reward.
enum class AdEventKind { Loaded, FailedToLoad, Opening, Closed, FailedToShow, EarnedReward };

struct AdReward {
    std::string type;
    double amount = 0;
};

// One report, as a handler receives it: the advert that sent it and the
// arguments of its kind (the message of a failure, the reward).
struct AdEvent {
    AdEventKind kind = AdEventKind::Loaded;
    AdHandle advert;
    std::string message;  // failures only
    AdReward reward;      // EarnedReward only
};

using AdHandler = std::function<void(const AdEvent&)>;

// The request an advert is loaded with. The game always sends an empty one:
// no keywords, no targeting.
struct AdRequest {};

class AdService {
public:
    virtual ~AdService() = default;

    // Starts the service; `onComplete` is called back between frames while
    // `owner` lives. Calling it again is harmless (every start of the scene
    // that holds the initialiser does).
    virtual void initialise(ObjectRef owner, std::function<void()> onComplete) = 0;

    // A new advert for `unitId`, belonging to the object `owner`: its
    // handlers are delivered only while that object lives, and the service
    // may forget an advert whose owner is gone once it is off screen.
    virtual AdHandle create(AdFormat format, std::string unitId, ObjectRef owner) = 0;
    // Handlers of one kind are called in the order they were attached.
    virtual void attach(AdHandle advert, AdEventKind kind, AdHandler handler) = 0;
    virtual void load(AdHandle advert, const AdRequest& request) = 0;
    // False for none, for a destroyed advert and for one not (yet) loaded.
    virtual bool isLoaded(AdHandle advert) const = 0;
    // Shows a loaded advert full screen; returns whether it began showing.
    // An advert that cannot be shown reports FailedToShow (none: nothing).
    virtual bool show(AdHandle advert) = 0;
    // The advert's handle reads as none afterwards; reports not yet
    // delivered are dropped. Destroying none is harmless.
    virtual void destroy(AdHandle advert) = 0;
    virtual bool exists(AdHandle advert) const = 0;
};

// The advert simulator's published test unit ids, one per format. The
// simulator accepts any unit id and treats an advert by its format; these
// are the ids to use where no unit of one's own is wanted.
inline constexpr const char* kTestInterstitialUnitId = "sim-interstitial";
inline constexpr const char* kTestRewardedUnitId = "sim-rewarded";

}  // namespace engine
