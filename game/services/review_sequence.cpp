/*
 * Drives the review prompt as a small state machine: the runner calls advance, step picks the
 * stage, and each stage returns the wait after which the next one may run. The client and both
 * operations are members because they must outlive the call that created them.
 */
#include "game/services/review_sequence.h"

#include <cassert>

#include "engine/world/world.h"

namespace game {

engine::Wait ReviewSequence::advance(engine::World& world) {
    switch (step) {
        case 0: return requestFlow(world);
        case 1: return launchFlow();
        case 2: return finish();
        default: break;
    }
    assert(false && "a finished review sequence takes no more steps");
    return engine::Wait::finished();
}

engine::Wait ReviewSequence::requestFlow(engine::World& world) {
    engine::ReviewService* store = world.service<engine::ReviewService>();
    assert(store && "the world has a review service");
    // Without a service the sequence ends here, before launchFlow could use an unset operation.
    if (!store) return finish();
    reviewManager = store->createClient();
    requestFlowOperation = reviewManager->requestReviewFlow();
    step = 1;
    return engine::Wait::until(requestFlowOperation);
}

engine::Wait ReviewSequence::launchFlow() {
    if (requestFlowOperation->error != engine::ReviewError::None) return finish();
    launchFlowOperation = reviewManager->launchReviewFlow(requestFlowOperation->reviewInfo);
    step = 2;
    return engine::Wait::until(launchFlowOperation);
}

// Leaves step at -1, so a further advance falls to the assert.
engine::Wait ReviewSequence::finish() {
    step = kFinished;
    return engine::Wait::finished();
}

}  // namespace game
