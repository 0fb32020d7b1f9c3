// The review prompt: a request, then a launch with the request's token; an
// error ends it without a launch; every start is its own sequence with its
// own client; the sequence ends with its owner.
#include <memory>

#include <gtest/gtest.h>

#include "engine/routines/routines.h"
#include "engine/services/review/review_stand_in.h"
#include "game/game_world.h"
#include "game/services/review_sequence.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::ReviewError;
using game::ReviewSequence;

// A game world with no scene: the owner is made by hand.
struct ReviewWorld {
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world =
        game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});
    engine::Component& owner = world->createObject("Wolf").addComponent<engine::Component>();

    engine::ReviewStandIn& store() { return *engine::reviewStandIn(*world); }
    engine::RoutineRunner& runner() { return engine::RoutineRunner::of(*world); }
    // As the owners' Yes does; the sequence stays readable while it runs.
    std::pair<engine::RoutineId, ReviewSequence*> pressYes() {
        auto sequence = std::make_unique<ReviewSequence>();
        ReviewSequence* raw = sequence.get();
        return {runner().start(owner, std::move(sequence)), raw};
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->tick(engine::Time::kPhysicsStep);
    }
};

TEST(ReviewSequence, RequestsThenLaunchesWithTheTokenAndEndsWhenTheFlowIsDone) {
    ReviewWorld w;
    auto [id, sequence] = w.pressYes();
    EXPECT_EQ(sequence->step, 1) << "the request is made at once";
    EXPECT_EQ(w.store().requestCount(), 1);
    ASSERT_NE(sequence->reviewManager, nullptr);
    EXPECT_FALSE(sequence->requestFlowOperation->isDone());

    w.tick(2);  // the request completes between frames, the launch follows after the next frame
    EXPECT_EQ(sequence->step, 2);
    EXPECT_EQ(sequence->requestFlowOperation->error, ReviewError::None);
    EXPECT_FALSE(sequence->requestFlowOperation->reviewInfo.token.empty());
    EXPECT_EQ(w.store().launchCount(), 1);
    EXPECT_TRUE(w.store().isDialogShown());

    w.tick(10);
    EXPECT_TRUE(w.runner().isRunning(id)) << "the launch waits for the dialog to close";
    w.store().closeDialog();
    w.tick(2);
    EXPECT_FALSE(w.runner().isRunning(id));
}

TEST(ReviewSequence, ARequestThatFailsNeverLaunches) {
    for (const ReviewError error : {ReviewError::StoreNotFound, ReviewError::InvalidRequest, ReviewError::Internal}) {
        ReviewWorld w;
        w.store().settings.requestResult = error;
        const std::size_t linesBefore = w.world->log().lines().size();
        auto [id, sequence] = w.pressYes();
        w.tick();
        EXPECT_EQ(sequence->requestFlowOperation->error, error);
        w.tick();
        EXPECT_FALSE(w.runner().isRunning(id)) << "the sequence ends at the error";
        w.tick(10);
        EXPECT_EQ(w.store().launchCount(), 0);
        EXPECT_FALSE(w.store().isDialogShown());
        EXPECT_EQ(w.world->log().lines().size(), linesBefore) << "nothing is logged";
    }
}

TEST(ReviewSequence, TwoPressesRunTwoSequencesEachToItsEnd) {
    ReviewWorld w;
    auto [first, firstSequence] = w.pressYes();
    w.tick();
    auto [second, secondSequence] = w.pressYes();
    EXPECT_NE(firstSequence->reviewManager, secondSequence->reviewManager) << "each has its own client";
    EXPECT_EQ(w.store().requestCount(), 2);
    w.tick(3);
    EXPECT_EQ(w.store().launchCount(), 2);
    EXPECT_TRUE(w.runner().isRunning(first));
    EXPECT_TRUE(w.runner().isRunning(second));
    w.store().closeDialog();
    w.tick(2);
    EXPECT_FALSE(w.runner().isRunning(first));
    EXPECT_FALSE(w.runner().isRunning(second));
}

TEST(ReviewSequence, StopsWhenItsOwnerIsDestroyed) {
    {
        ReviewWorld w;  // while waiting for the request
        const engine::RoutineId id = w.pressYes().first;
        w.world->destroy(w.owner.object());
        w.tick(5);
        EXPECT_FALSE(w.runner().isRunning(id));
        EXPECT_EQ(w.store().launchCount(), 0) << "a sequence whose owner is gone never launches";
    }
    {
        ReviewWorld w;  // while waiting for the launch
        const engine::RoutineId id = w.pressYes().first;
        w.tick(2);
        ASSERT_TRUE(w.store().isDialogShown());
        w.world->destroy(w.owner.object());
        w.tick();
        EXPECT_FALSE(w.runner().isRunning(id));
        w.store().closeDialog();
        w.tick(2);  // the launch completing with no one waiting is harmless
        EXPECT_EQ(w.runner().runningCount(), 0u);
    }
}

}  // namespace
