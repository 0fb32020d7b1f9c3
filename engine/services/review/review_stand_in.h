// The desktop build's review service: it stands in for the store. A request
// completes at the next delivery of service callbacks with the error set in
// `settings` (none by default); a launch with a token it gave out shows the
// review dialog, a state the UI draws, and completes once the dialog has
// been closed (by the player or a test). Launches while the dialog is up
// share it; a launch with a token it never gave out completes at once with
// no dialog. The dialog does not cover the game: the store's sheet sits over
// a running app.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/services/review/review.h"
#include "engine/world/engine_system.h"

namespace engine {

class World;

struct ReviewStandInSettings {
    ReviewError requestResult = ReviewError::None;  // what requests completing from now on report
};

class ReviewStandIn final : public ReviewService, public EngineSystem {
public:
    ReviewStandInSettings settings;

    std::unique_ptr<ReviewClient> createClient() override;

    // --- the dialog ---
    bool isDialogShown() const { return dialogShown_; }
    // Hides the dialog; the launches waiting on it complete at the next delivery.
    void closeDialog();
    // Heard at every close of a shown dialog (a recorder).
    [[nodiscard]] Subscription listenToCloses(std::function<void(const bool&)> listener) {
        return closeListeners_.add(std::move(listener));
    }

    // --- what the store was asked, for tests ---
    int requestCount() const { return requestCount_; }
    int launchCount() const { return launchCount_; }

    void deliverCallbacks(World& world) override;

private:
    class Client;

    std::shared_ptr<ReviewFlowRequest> request();
    std::shared_ptr<ReviewFlowLaunch> launch(const ReviewInfo& info);
    void completeRequest(ReviewFlowRequest& request);

    std::vector<std::shared_ptr<ReviewFlowRequest>> requestsDue_;
    std::vector<std::shared_ptr<ReviewFlowLaunch>> launchesOnDialog_;  // complete when it closes
    std::vector<std::shared_ptr<ReviewFlowLaunch>> launchesDue_;
    std::set<std::string> tokensGiven_;
    bool dialogShown_ = false;
    int requestCount_ = 0;
    int launchCount_ = 0;
    Listeners<bool> closeListeners_;
};

// Installs the stand-in as the world's ReviewService.
ReviewStandIn& installReviewStandIn(World& world);

// The stand-in of `world`, or nullptr when its review service is another.
ReviewStandIn* reviewStandIn(World& world);

}  // namespace engine
