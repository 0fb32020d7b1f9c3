// The move value as the player controllers poll it: exactly (0, 0) at rest,
// one value driven by every device, arrow diagonals of length 1, the stick's
// dead zone, and a disabled or disposed wrapper.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "game/input/player_controll.h"
#include "tests/unit/input_test_world.h"

namespace {

using engine::Arrow;
using engine::Vec2;
using input_testing::InputWorld;

// Sets device state directly and polls the Move action, with no tick in between, so each read
// reflects the devices as they are at that moment. EnabledWrapper joins a world to an enabled
// wrapper, and move() polls it anew on each call. Device state persists until it is set again, so
// a test that goes on to another control first releases the earlier one or relies on it still
// being held. Tests of the disabled and disposed states build their own wrapper, because
// EnabledWrapper enables its wrapper on construction.
struct EnabledWrapper : InputWorld {
    game::PlayerControll controls{*world};
    EnabledWrapper() { controls.Enable(); }
    Vec2 move() { return controls.Player().Move().readValue(); }
};

TEST(InputValue, NothingActuatedReadsExactlyZero) {
    EnabledWrapper app;
    EXPECT_EQ(app.move(), Vec2(0.0f, 0.0f));

    // A resting stick never sits quite at the centre.
    for (Vec2 noise : {Vec2(0.03f, -0.02f), Vec2(-0.1f, 0.05f), Vec2(0.0f, 0.124f), Vec2(-0.08f, -0.09f)}) {
        // The dead zone is judged by these small deflections, the longest being 0.124. The
        // comparison is exact, because a tiny remainder would count as movement.
        app.devices().gamepad().setLeftStick(noise);
        EXPECT_EQ(app.move(), Vec2(0.0f, 0.0f)) << noise.x << ", " << noise.y;
    }

    // Opposite arrows cancel out.
    app.devices().gamepad().setLeftStick(Vec2(0.0f));
    // The stick was centred just before, so a zero below comes from the arrows alone: -1 and 1 add
    // up to 0.
    app.devices().keyboard().setKey(Arrow::Left, true);
    app.devices().keyboard().setKey(Arrow::Right, true);
    EXPECT_EQ(app.move(), Vec2(0.0f, 0.0f));
}

TEST(InputValue, EveryDeviceDrivesTheOneMoveValue) {
    struct Case {
        const char* what;
        // A plain function pointer, which works because the lambdas in the table capture nothing.
        void (*actuate)(engine::InputDevices&);
        Vec2 expected;
    };
    // The gamepad value is rescaled beyond its dead zone: 0.525 reads as 0.5, which fits a linear
    // range from 0.125 to 0.925, as (0.525 - 0.125) / 0.8 = 0.5. The on-screen and scripted sticks
    // have no such step, so 0.5 and 0.3 come through as set.
    const Case cases[] = {
        {"gamepad full right", [](engine::InputDevices& d) { d.gamepad().setLeftStick({1, 0}); }, {1, 0}},
        {"gamepad full back", [](engine::InputDevices& d) { d.gamepad().setLeftStick({0, -1}); }, {0, -1}},
        {"gamepad half right, past the dead zone",
         [](engine::InputDevices& d) { d.gamepad().setLeftStick({0.525f, 0}); }, {0.5f, 0}},
        {"on-screen stick", [](engine::InputDevices& d) { d.virtualStick().set({0, -0.5f}); }, {0, -0.5f}},
        {"scripted stick", [](engine::InputDevices& d) { d.scripted().setMove({0.3f, 0.4f}); }, {0.3f, 0.4f}},
        {"up arrow", [](engine::InputDevices& d) { d.keyboard().setKey(Arrow::Up, true); }, {0, 1}},
        {"down arrow", [](engine::InputDevices& d) { d.keyboard().setKey(Arrow::Down, true); }, {0, -1}},
        {"left arrow", [](engine::InputDevices& d) { d.keyboard().setKey(Arrow::Left, true); }, {-1, 0}},
        {"right arrow", [](engine::InputDevices& d) { d.keyboard().setKey(Arrow::Right, true); }, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case, so no control from an earlier case is still held and able to win
        // over this one.
        EnabledWrapper app;
        c.actuate(app.devices());
        const Vec2 value = app.move();
        EXPECT_NEAR(value.x, c.expected.x, 1e-6);
        EXPECT_NEAR(value.y, c.expected.y, 1e-6);
    }
}

TEST(InputValue, TwoArrowsAtRightAnglesGiveADiagonalOfLengthOne) {
    // About 0.7071, the share of each axis in a diagonal of length 1. Two arrows simply added
    // would give (1, 1), of length 1.414, and faster diagonal movement.
    const float half = std::sqrt(0.5f);
    struct Case {
        Arrow first, second;
        Vec2 expected;
    };
    const Case cases[] = {
        {Arrow::Up, Arrow::Right, {half, half}},
        {Arrow::Up, Arrow::Left, {-half, half}},
        {Arrow::Down, Arrow::Right, {half, -half}},
        {Arrow::Down, Arrow::Left, {-half, -half}},
    };
    for (const Case& c : cases) {
        EnabledWrapper app;
        app.devices().keyboard().setKey(c.first, true);
        app.devices().keyboard().setKey(c.second, true);
        const Vec2 value = app.move();
        EXPECT_NEAR(glm::length(value), 1.0f, 1e-6);
        EXPECT_NEAR(value.x, c.expected.x, 1e-6);
        EXPECT_NEAR(value.y, c.expected.y, 1e-6);
    }
}

TEST(InputValue, StickPastTheDeadZoneGrowsFromZeroToFullDeflection) {
    EnabledWrapper app;
    engine::Gamepad& pad = app.devices().gamepad();
    // Just above the 0.124 that still reads as zero in the resting test.
    pad.setLeftStick({0.0f, 0.13f});
    EXPECT_GT(app.move().y, 0.0f);
    EXPECT_LT(app.move().y, 0.01f) << "just past the dead zone the value starts near 0, not with a jump";

    // Controllers report square-ish corners; a value never exceeds length 1
    // and keeps its direction.
    pad.setLeftStick({1.0f, 1.0f});
    // The raw length is 1.414, so each axis comes down to about 0.7071.
    EXPECT_NEAR(glm::length(app.move()), 1.0f, 1e-6);
    EXPECT_NEAR(app.move().x, app.move().y, 1e-6);
    // This deflection already has length 1, so rescaling must leave both axes as they are.
    pad.setLeftStick({-0.6f, 0.8f});
    EXPECT_NEAR(app.move().x, -0.6f, 1e-6);
    EXPECT_NEAR(app.move().y, 0.8f, 1e-6);
}

TEST(InputValue, TheStrongestActuatedControlDrives) {
    EnabledWrapper app;
    app.devices().gamepad().setLeftStick({0.5f, 0.0f});
    app.devices().keyboard().setKey(Arrow::Up, true);
    // The stick at 0.5 is weaker than an arrow, which counts as 1. The winner's whole vector is
    // taken, so the stick's x does not leak into the result.
    EXPECT_EQ(app.move(), Vec2(0.0f, 1.0f));

    app.devices().keyboard().setKey(Arrow::Up, false);
    // The gamepad is still held at 0.5, and the scripted 0.9 outweighs it once the arrow is
    // released.
    app.devices().scripted().setMove({0.0f, -0.9f});
    EXPECT_NEAR(app.move().y, -0.9f, 1e-6);
    EXPECT_EQ(app.move().x, 0.0f) << "values of two sticks are not added together";
}

TEST(InputValue, ScriptedAndOnScreenSticksStayWithinFullDeflection) {
    EnabledWrapper app;
    app.devices().scripted().setMove({1.0f, 1.0f});
    EXPECT_NEAR(glm::length(app.move()), 1.0f, 1e-6);
    // Released first, since its length of 1 would otherwise compete with the on-screen stick.
    app.devices().scripted().setMove({0.0f, 0.0f});
    app.devices().virtualStick().set({-3.0f, 0.0f});
    EXPECT_NEAR(app.move().x, -1.0f, 1e-6);
}

TEST(InputValue, ADisabledWrapperReadsNothing) {
    InputWorld app;
    game::PlayerControll controls(*app.world);
    // Held for the whole test, so every zero below comes from the wrapper or map being disabled
    // and not from a stick at rest.
    app.devices().scripted().setMove({0.0f, 1.0f});
    EXPECT_EQ(controls.Player().Move().readValue(), Vec2(0.0f)) << "a wrapper starts disabled";
    EXPECT_FALSE(controls.Player().enabled());

    controls.Enable();
    EXPECT_TRUE(controls.Player().enabled());
    EXPECT_EQ(controls.Player().Move().readValue(), Vec2(0.0f, 1.0f));

    controls.Disable();
    EXPECT_FALSE(controls.Player().enabled());
    EXPECT_EQ(controls.Player().Move().readValue(), Vec2(0.0f));

    // The wrapper is already disabled here, so this pair acts on the map without the wrapper's own
    // Enable or Disable.
    controls.Player().Enable();
    controls.Player().Disable();
    EXPECT_EQ(controls.Player().Move().readValue(), Vec2(0.0f)) << "the map can be disabled by itself";
}

// After Next or Retry the stage's wrapper is disabled, while the wrapper the
// reloaded stage makes steers: each controller has an asset of its own.
TEST(InputValue, EachWrapperIsEnabledAndDisabledOnItsOwn) {
    InputWorld app;
    game::PlayerControll finished(*app.world);
    game::PlayerControll next(*app.world);
    finished.Enable();
    next.Enable();
    // Both wrappers read the same keyboard, so only their own enabled state can make their values
    // differ.
    app.devices().keyboard().setKey(Arrow::Right, true);
    finished.Disable();
    EXPECT_EQ(finished.Player().Move().readValue(), Vec2(0.0f));
    EXPECT_EQ(next.Player().Move().readValue(), Vec2(1.0f, 0.0f));
    EXPECT_NE(&finished.Player().Move(), &next.Player().Move());
}

TEST(InputValue, DevicesAndBindingMaskLimitWhatDrivesTheValue) {
    EnabledWrapper app;
    app.devices().gamepad().setLeftStick({1.0f, 0.0f});
    // The stick stays fully deflected, yet it no longer counts, because its device is not in the
    // list.
    app.controls.devices(engine::InputDeviceList{&app.devices().keyboard()});
    EXPECT_EQ(app.move(), Vec2(0.0f)) << "only the keyboard may drive";
    app.devices().keyboard().setKey(Arrow::Down, true);
    EXPECT_EQ(app.move(), Vec2(0.0f, -1.0f));

    // Lifts the device limit before the mask is tried; with only the keyboard allowed, the stick
    // could not drive even when the mask selects it.
    app.controls.devices(std::nullopt);
    engine::InputBinding stickOnly;
    // Only the path is set, so the mask selects by path. The stick and the down arrow are both at
    // length 1, which leaves the mask to decide.
    stickOnly.path = "<Gamepad>/leftStick";
    app.controls.bindingMask(stickOnly);
    EXPECT_EQ(app.move(), Vec2(1.0f, 0.0f)) << "the arrows are masked out";
    engine::InputBinding touchGroup;
    touchGroup.groups = "Touch";
    app.controls.bindingMask(touchGroup);
    EXPECT_EQ(app.move(), Vec2(0.0f)) << "no binding is in a group";
    // Both controls are free again and equally strong. The stick, whose binding comes first in the
    // asset, is the one that drives.
    app.controls.bindingMask(std::nullopt);
    EXPECT_EQ(app.move(), Vec2(1.0f, 0.0f));
}

TEST(InputValue, ADisposedWrapperFailsToEnableAndLeavesTheInputSystem) {
    InputWorld app;
    game::PlayerControll controls(*app.world);
    EXPECT_EQ(app.input().assetCount(), 1u);
    controls.Dispose();
    // Dispose drops the wrapper's asset as well as detaching it from the input system, and the
    // calls below must report that by throwing rather than use a null pointer.
    EXPECT_EQ(controls.asset(), nullptr);
    EXPECT_EQ(app.input().assetCount(), 0u);
    EXPECT_THROW(controls.Enable(), std::logic_error) << "the failure a controller's onEnable catches";
    EXPECT_THROW(controls.Disable(), std::logic_error);
    EXPECT_THROW(controls.Player().Move(), std::logic_error);
    controls.Dispose();  // a second time is harmless
    // The update must run cleanly with the asset gone: an input system still holding it would
    // touch it here.
    app.tick();
}

}  // namespace
