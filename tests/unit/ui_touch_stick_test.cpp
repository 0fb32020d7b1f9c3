// The on-screen stick: a touch in its area, the knob clamped to a radius,
// a value of length 0 to 1, and (0, 0) once let go of.
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/touch_stick.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/test_components.h"

namespace {

using engine::Vec2;
using testing_support::TestWorld;

// Drives an on-screen stick with touch points on the canvas and checks the value it reports.
// SetUp() builds the canvas and the stick's area and runs the scene starts before any touch. A
// touch begins with press(), which must land in the area; moveTo() then changes the value,
// measured from the pressed point, until the stick is released, hidden or loses focus. After that
// the value is zero and moves have no effect until another press.
struct Stick : testing::Test {
    TestWorld world;
    engine::UiTouchStick* stick = nullptr;

    void SetUp() override {
        engine::SceneObject& canvas = world->createObject("Canvas");
        canvas.addComponent<engine::UiCanvas>();
        engine::SceneObject& area = world->createObject("Stick", &canvas);
        auto& rect = area.addComponent<engine::UiRect>();  // the lower-left quarter of the screen
        rect.anchorMin = {0, 0};
        // With a size of zero the area is exactly the span of the anchors, x 0 to 540 and y 0 to
        // 960 on the reference canvas.
        rect.anchorMax = {0.5f, 0.5f};
        rect.size = {0, 0};
        stick = &area.addComponent<engine::UiTouchStick>();  // radius 150
        world->runSceneStarts();
    }
};

void expectValue(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

TEST_F(Stick, ATouchOutsideItsAreaIsNotTaken) {
    // x 700 lies beyond the area's right edge at 540, so no touch is held and the move that
    // follows is ignored.
    EXPECT_FALSE(stick->press({700, 300}));
    stick->moveTo({800, 300});
    expectValue(stick->value(), {0, 0}, "untouched");
}

TEST_F(Stick, TheValueFollowsTheKnobUpToTheRadius) {
    ASSERT_TRUE(stick->press({200, 300}));
    expectValue(stick->value(), {0, 0}, "just pressed");
    struct Case {
        Vec2 to;
        Vec2 value;
        const char* what;
    };
    // The value is the offset from (200, 300) divided by the radius of 150, with its length held
    // to 1. (275, 300) gives 75 / 150, or 0.5. (500, 700) is 300 right and 400 up, 500 away, and
    // is shortened to (0.6, 0.8) in the same direction.
    const Case cases[] = {
        {{275, 300}, {0.5f, 0}, "half way right"},
        {{200, 450}, {0, 1}, "full up"},
        {{200, 900}, {0, 1}, "past the radius up"},
        {{-100, 300}, {-1, 0}, "far left, out of the area"},
        {{500, 700}, {0.6f, 0.8f}, "far along a diagonal: length 1"},
    };
    for (const Case& c : cases) {
        stick->moveTo(c.to);
        expectValue(stick->value(), c.value, c.what);
    }
    // The base stays where the touch began, even after the knob was pulled far past the radius.
    EXPECT_EQ(stick->basePoint(), Vec2(200, 300));
}

TEST_F(Stick, LettingGoHidingOrLosingFocusReadsZero) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"released", [this] { stick->release(); }},
        {"hidden", [this] { stick->object().setShown(false); }},
        {"focus lost", [this] { world->setFocus(false); }},
    };
    for (const Case& c : cases) {
        // Undoes what the case before may have left, a hidden stick or a lost focus, so that the
        // press is accepted again.
        stick->object().setShown(true);
        world->setFocus(true);
        ASSERT_TRUE(stick->press({200, 300})) << c.what;
        // Moves the knob 100 of 150 to the right first, so the zero read afterwards comes from
        // leaving and not from a stick at rest.
        stick->moveTo({300, 300});
        c.leave();
        expectValue(stick->value(), {0, 0}, c.what);
        EXPECT_FALSE(stick->isHeld()) << c.what;
        stick->moveTo({350, 300});  // a move after letting go changes nothing
        expectValue(stick->value(), {0, 0}, c.what);
    }
}

TEST_F(Stick, AHiddenStickTakesNoTouch) {
    stick->object().setShown(false);
    // The point is one that the shown stick accepts in the tests above, so only the hiding can
    // refuse it.
    EXPECT_FALSE(stick->press({200, 300}));
}

}  // namespace
