#include "engine/services/review/review_stand_in.h"

#include <cassert>

namespace engine {

class ReviewStandIn::Client final : public ReviewClient {
public:
    explicit Client(ReviewStandIn& store) : store_(store) {}
    std::shared_ptr<ReviewFlowRequest> requestReviewFlow() override { return store_.request(); }
    std::shared_ptr<ReviewFlowLaunch> launchReviewFlow(const ReviewInfo& info) override { return store_.launch(info); }

private:
    ReviewStandIn& store_;
};

std::unique_ptr<ReviewClient> ReviewStandIn::createClient() { return std::make_unique<Client>(*this); }

std::shared_ptr<ReviewFlowRequest> ReviewStandIn::request() {
    ++requestCount_;
    auto request = std::make_shared<ReviewFlowRequest>();
    requestsDue_.push_back(request);
    return request;
}

std::shared_ptr<ReviewFlowLaunch> ReviewStandIn::launch(const ReviewInfo& info) {
    // Tokens are not used up by a launch, so one token can launch several times.
    const bool known = tokensGiven_.count(info.token) == 1;
    assert(known && "a review flow is launched with the token of a completed request");
    ++launchCount_;
    auto launch = std::make_shared<ReviewFlowLaunch>();
    if (!known) {
        // As the store does: no dialog for a token it never gave out.
        launchesDue_.push_back(launch);
        return launch;
    }
    launchesOnDialog_.push_back(launch);
    dialogShown_ = true;
    return launch;
}

void ReviewStandIn::closeDialog() {
    if (dialogShown_) closeListeners_.notify(true);
    dialogShown_ = false;
    // Only moved, not marked done here, so completion still happens inside deliverCallbacks.
    for (auto& launch : launchesOnDialog_) launchesDue_.push_back(std::move(launch));
    launchesOnDialog_.clear();
}

void ReviewStandIn::completeRequest(ReviewFlowRequest& request) {
    // Read at completion rather than at the request, so a change to settings also affects requests
    // already waiting.
    request.error = settings.requestResult;
    if (request.error == ReviewError::None) {
        // Numbered by successes: the first gives review-info-1, a failed request takes no number,
        // and the next success gives review-info-2.
        request.reviewInfo.token = "review-info-" + std::to_string(tokensGiven_.size() + 1);
        // Recorded before markDone, so whoever sees the request done can launch with its token
        // straight away.
        tokensGiven_.insert(request.reviewInfo.token);
    }
    request.markDone();
}

void ReviewStandIn::deliverCallbacks(World& /*world*/) {
    for (const auto& request : requestsDue_) completeRequest(*request);
    requestsDue_.clear();
    for (const auto& launch : launchesDue_) launch->markDone();
    launchesDue_.clear();
}

}  // namespace engine
