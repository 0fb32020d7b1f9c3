// The map's callbacks through SetCallbacks: started, performed and canceled
// reach the receiver registered now, and only it, as the input system
// updates the actions at the start of each tick.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "game/input/player_controll.h"
#include "tests/unit/input_test_world.h"

namespace {

using engine::Vec2;
using input_testing::InputWorld;

// Records what the Move action sends and compares it with the expected sequence of calls. Receiver
// turns each notification into a line such as "performed 0,0.5", and take() hands over the lines
// gathered since the last take. CallbackWorld supplies an enabled wrapper, and its hold() sets the
// scripted stick and then ticks, because a changed stick is only reported by a tick. A receiver
// has to be registered before the hold() whose calls it should hear.
struct Receiver : game::IPlayerActions {
    std::vector<std::string> calls;

    void OnMove(const engine::InputCallbackContext& context) override {
        const char* phase = context.started() ? "started" : context.performed() ? "performed"
                            : context.canceled()  ? "canceled" : "other";
        // Read while the callback runs, so the recorded value is the one the receiver sees at that
        // moment; for canceled it is 0,0.
        const Vec2 v = context.readValue();
        calls.push_back(std::string(phase) + " " + format(v.x) + "," + format(v.y));
    }
    // %g drops trailing zeros, giving "1" and "0.5". Its six significant digits keep a float
    // within the 16 characters, sign and exponent included.
    static std::string format(float value) {
        char text[16];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

struct CallbackWorld : InputWorld {
    // Built from the base's world, which exists by then because bases are initialised before
    // members; it is also destroyed before that world.
    game::PlayerControll controls{*world};
    CallbackWorld() { controls.Enable(); }
    void hold(Vec2 value) {
        devices().scripted().setMove(value);
        tick();
    }
};

TEST(InputCallbacks, ARegisteredReceiverHearsStartedPerformedAndCanceledInOrder) {
    CallbackWorld app;
    Receiver receiver;
    app.controls.Player().SetCallbacks(&receiver);

    app.tick();
    EXPECT_EQ(receiver.take(), Calls{}) << "nothing actuated, nothing sent";
    app.hold({1, 0});
    EXPECT_EQ(receiver.take(), (Calls{"started 1,0", "performed 1,0"}));
    app.hold({1, 0});
    EXPECT_EQ(receiver.take(), Calls{}) << "an unchanged value is not performed again";
    app.hold({0, 0.5f});
    EXPECT_EQ(receiver.take(), Calls{"performed 0,0.5"});
    app.hold({0, 0});
    EXPECT_EQ(receiver.take(), Calls{"canceled 0,0"});
    app.hold({0, -1});
    EXPECT_EQ(receiver.take(), (Calls{"started 0,-1", "performed 0,-1"})) << "a second press starts again";
}

TEST(InputCallbacks, ReplacingTheReceiverMovesEveryNotificationToTheNewOne) {
    CallbackWorld app;
    Receiver first, second;
    app.controls.Player().SetCallbacks(&first);
    app.hold({1, 0});
    first.take();

    // The swap happens in mid-press. The phase belongs to the action and not to the receiver, so
    // the new one hears performed first and never a started for this press.
    app.controls.Player().SetCallbacks(&second);
    app.hold({0, 1});
    app.hold({0, 0});
    EXPECT_EQ(first.take(), Calls{});
    EXPECT_EQ(second.take(), (Calls{"performed 0,1", "canceled 0,0"}));

    // Registering the same receiver again does not make it hear twice.
    app.controls.Player().SetCallbacks(&second);
    app.hold({1, 0});
    EXPECT_EQ(second.take(), (Calls{"started 1,0", "performed 1,0"}));
}

TEST(InputCallbacks, RemovingTheReceiverSilencesItWhilePollingGoesOn) {
    CallbackWorld app;
    Receiver receiver;
    app.controls.Player().SetCallbacks(&receiver);
    app.controls.Player().SetCallbacks(nullptr);
    app.hold({1, 0});
    app.hold({0, 0});
    EXPECT_EQ(receiver.take(), Calls{});
    // Set without hold(), so no tick runs between the change and the poll.
    app.devices().scripted().setMove({0, 1});
    EXPECT_EQ(app.controls.Player().Move().readValue(), Vec2(0, 1)) << "polling needs no tick and no receiver";
}

TEST(InputCallbacks, DisablingWhileHeldCancelsAndEnablingWhileHeldStartsAtTheNextTick) {
    CallbackWorld app;
    Receiver receiver;
    app.controls.Player().SetCallbacks(&receiver);
    app.hold({1, 0});
    receiver.take();

    // Cancels at once, with no tick, and reports 0,0 although the stick is still held at 1,0.
    app.controls.Disable();
    EXPECT_EQ(receiver.take(), Calls{"canceled 0,0"});
    app.hold({0, 1});
    EXPECT_EQ(receiver.take(), Calls{}) << "a disabled action sends nothing";

    app.controls.Enable();
    EXPECT_EQ(receiver.take(), Calls{});
    // The stick has stayed at 0,1 since before Enable, and this tick is the first to see it on an
    // enabled action, so it counts as a new press.
    app.tick();
    EXPECT_EQ(receiver.take(), (Calls{"started 0,1", "performed 0,1"}));
}

TEST(InputCallbacks, CallbacksReachOnlyTheWrapperTheyWereRegisteredOn) {
    CallbackWorld app;
    game::PlayerControll other(*app.world);
    other.Enable();
    Receiver mine, theirs;
    app.controls.Player().SetCallbacks(&mine);
    other.Player().SetCallbacks(&theirs);
    // This wrapper was enabled but never actuated, so disabling it has nothing to cancel and its
    // receiver stays silent.
    other.Disable();
    app.hold({1, 0});
    EXPECT_EQ(mine.take(), (Calls{"started 1,0", "performed 1,0"}));
    EXPECT_EQ(theirs.take(), Calls{});
}

}  // namespace
