// The local advert simulator, the desktop build's advertising service. An
// advert loads after a settable delay and then answers with the settable
// fill; a shown advert covers the game (the world takes no steps and loses
// focus) while its own clock runs, pays a rewarded advert once it has run
// its length, and stays until the player closes it. Every handler is
// delivered on the main thread between frames, and only while the advert's
// owner lives: an advert may outlive the scene of its owner.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/generational_slots.h"
#include "engine/core/listeners.h"
#include "engine/services/ads/ads.h"
#include "engine/world/engine_system.h"

namespace engine {

class World;

struct AdSimulatorSettings {
    float loadDelaySeconds = 0.5f;  // from load to loaded or failed, unscaled time
    bool fill = true;               // false: every load that completes fails
    float lengthSeconds = 5.0f;     // how long an advert runs; a rewarded one pays then
};

// What is on screen, for whoever draws the advert.
struct ShownAdvert {
    AdHandle advert;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    float elapsedSeconds = 0;
    float lengthSeconds = 0;
    bool rewardPaid = false;
};

// One advert the simulator holds. Defined outside AdSimulator because a
// nested struct's default member values are unknown until the enclosing
// class is complete, so std::optional<Advert> there could never make one.
enum class SimulatedAdvertState { Created, Loading, Loaded, FailedToLoad, Shown, Closed };
struct SimulatedAdvert {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    ObjectRef owner;
    SimulatedAdvertState state = SimulatedAdvertState::Created;
    float secondsInState = 0;  // loading time, or time on screen
    bool rewardPaid = false;
    std::vector<std::pair<AdEventKind, AdHandler>> handlers;
};

class AdSimulator final : public AdService, public EngineSystem {
public:
    // Settings take effect at once, also for adverts loading or on screen.
    AdSimulatorSettings& settings() { return settings_; }
    const AdSimulatorSettings& settings() const { return settings_; }

    // --- AdService ---
    void initialise(ObjectRef owner, std::function<void()> onComplete) override;
    AdHandle create(AdFormat format, std::string unitId, ObjectRef owner) override;
    void attach(AdHandle advert, AdEventKind kind, AdHandler handler) override;
    void load(AdHandle advert, const AdRequest& request) override;
    bool isLoaded(AdHandle advert) const override;
    bool show(AdHandle advert) override;
    void destroy(AdHandle advert) override;
    bool exists(AdHandle advert) const override;

    // --- the player's side ---
    std::optional<ShownAdvert> shown() const;
    // Closes the advert on screen, early or not, and returns it as it left
    // (none when nothing was shown). A rewarded advert that has run its
    // length is paid before it closes.
    std::optional<ShownAdvert> closeShown();
    // Heard at every close, before the advert's handlers learn of it (a recorder).
    [[nodiscard]] Subscription listenToCloses(std::function<void(const ShownAdvert&)> listener) {
        return closeListeners_.add(std::move(listener));
    }

    bool isInitialised() const { return initialised_; }
    std::size_t advertCount() const;  // adverts the simulator still holds

    // --- EngineSystem ---
    void advanceUnscaled(World& world, float unscaledSeconds) override;
    void deliverCallbacks(World& world) override;
    bool coversGame() const override { return shownIndex_.has_value(); }

private:
    using State = SimulatedAdvertState;
    using Advert = SimulatedAdvert;
    struct PendingInit {
        ObjectRef owner;
        std::function<void()> onComplete;
    };

    Advert* find(AdHandle handle);
    const Advert* find(AdHandle handle) const;
    AdHandle handleOf(std::size_t index) const;
    void report(AdHandle advert, AdEventKind kind, std::string message = {});
    void finishLoading(std::size_t index, Advert& advert);
    void payIfDue(Advert& advert, AdHandle handle);
    void release(std::size_t index);
    void forgetOrphans();
    void deliver(const AdEvent& event);

    AdSimulatorSettings settings_;
    GenerationalSlots<std::optional<Advert>> slots_;
    std::optional<std::size_t> shownIndex_;
    std::vector<AdEvent> pending_;
    std::vector<PendingInit> pendingInits_;
    bool initialised_ = false;
    Listeners<ShownAdvert> closeListeners_;
};

// Installs the simulator as the world's AdService.
AdSimulator& installAdSimulator(World& world);

// The simulator of `world`, or nullptr when its advert service is another.
AdSimulator* adSimulator(World& world);

}  // namespace engine
