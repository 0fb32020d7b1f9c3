// The store's review prompt as a timed sequence: make a review client, ask
// it for a review flow and, when the request comes back without an error,
// launch the flow with the request's token. The launch's outcome is not
// looked at, and an error ends the sequence silently. Controller and
// TestContoller each run their own; every yes starts a new one:
//
//     std::unique_ptr<ReviewSequence> RequestReviewAndroid() { return std::make_unique<ReviewSequence>(); }
//     void RequestReview() { engine::RoutineRunner::of(world()).start(*this, RequestReviewAndroid()); }
//
// It runs on its owner and stops when the owner is destroyed.
#pragma once

#include <memory>

#include "engine/routines/routines.h"
#include "engine/services/review/review.h"

namespace game {

class ReviewSequence final : public engine::Routine {
public:
    static constexpr int kFinished = -1;

    // 0 at the start, 1 while waiting for the request, 2 while waiting for
    // the launch, kFinished when done.
    int step = 0;
    std::unique_ptr<engine::ReviewClient> reviewManager;
    std::shared_ptr<engine::ReviewFlowRequest> requestFlowOperation;
    std::shared_ptr<engine::ReviewFlowLaunch> launchFlowOperation;

    engine::Wait advance(engine::World& world) override;

private:
    engine::Wait requestFlow(engine::World& world);
    engine::Wait launchFlow();
    engine::Wait finish();
};

}  // namespace game
