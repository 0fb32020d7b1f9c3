// Where the desktop build sends mouse presses and touches: buttons press
// when let go on them, the own stick steers from the lower two thirds, a
// scene's stick takes its area, a drag from a button in a paged view swipes
// it, and the advert and review stand-ins take every touch while shown.
#include <gtest/gtest.h>

#include "app/pawdo/pointer_router.h"
#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/services/ads/ad_simulator.h"
#include "engine/services/review/review_stand_in.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/touch_stick.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/test_components.h"

namespace {

using desktop::PointerRouter;
using engine::Vec2;
using testing_support::TestWorld;

constexpr desktop::PointerId kMouse = 0;
constexpr desktop::PointerId kFinger = 7;

// A canvas with one button in the upper left and one at the bottom middle.
struct PointerRouting : testing::Test {
    TestWorld world;
    engine::SceneObject* canvas = nullptr;
    engine::UiButton* topButton = nullptr;
    engine::UiButton* bottomButton = nullptr;

    // Input, adverts and the review dialog are installed before a test builds its router, and the
    // scene starts run once the canvas and both buttons exist.
    void SetUp() override {
        engine::installInput(*world);
        engine::installAdSimulator(*world);
        engine::installReviewStandIn(*world);
        canvas = &world->createObject("Canvas");
        canvas->addComponent<engine::UiCanvas>();
        topButton = &button("Top", {200, 1700}, canvas);
        bottomButton = &button("Bottom", {540, 200}, canvas);
        world->runSceneStarts();
    }

    engine::UiButton& button(const char* name, Vec2 at, engine::SceneObject* parent) {
        engine::SceneObject& object = world->createObject(name, parent);
        auto& rect = object.addComponent<engine::UiRect>();
        // With both anchors in one corner, a button placed directly on the canvas has its position
        // in canvas coordinates, so the tests touch Bottom at the same {540, 200} it was given.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.position = at;
        rect.size = {200, 120};
        return object.addComponent<engine::UiButton>();
    }

    // Reads the stick back from the input system, so the tests see what feedVirtualStick delivered
    // and not the router's own state.
    Vec2 stick() { return engine::requireInputSystem(*world).devices().virtualStick().leftStick(); }
    // A press shows for a moment after it ran; a held button shows too, so held is ruled out.
    static bool wasPressed(const engine::UiButton* b) { return b->showsPressed() && !b->isHeld(); }
};

TEST_F(PointerRouting, AButtonPressesWhenTheTouchEndsOnItAndNotWhenItEndsElsewhere) {
    PointerRouter router(*world);
    router.down(kMouse, {540, 200});
    EXPECT_TRUE(bottomButton->isHeld());
    // The finger may slide a little: 20 across and 10 up is still on the button.
    router.up(kMouse, {560, 210});
    EXPECT_TRUE(wasPressed(bottomButton));

    world.tick(10);  // the press flash is over
    router.down(kFinger, {200, 1700});
    // This point is low enough for a touch to steer if it began there, so the check on ownStick
    // shows that where a touch starts decides what it does.
    router.move(kFinger, {700, 1000});
    router.up(kFinger, {700, 1000});
    EXPECT_FALSE(topButton->showsPressed()) << "let go off the button: no press";
    EXPECT_FALSE(router.ownStick()) << "a touch that began on a button never steers";
}

TEST_F(PointerRouting, ATouchOffTheButtonsInTheLowerTwoThirdsSteersTheOwnStick) {
    PointerRouter router(*world);
    router.down(kFinger, {300, 900});
    // The drag is (75, 300), about 309 long. Clamped to length 1 it is roughly (0.24, 0.97), which
    // is why y is expected above 0.9.
    router.move(kFinger, {300 + 75, 900 + 300});  // beyond the radius: clamped
    router.feedVirtualStick();
    ASSERT_TRUE(router.ownStick());
    // The base stays where the finger landed and does not follow the drag.
    EXPECT_EQ(router.ownStick()->base, Vec2(300, 900));
    const Vec2 value = stick();
    EXPECT_NEAR(glm::length(value), 1.0f, 1e-4f);
    EXPECT_GT(value.y, 0.9f) << "dragging up the screen pushes the stick forward";

    router.up(kFinger, {375, 1200});
    // The release is passed on by a feed too, which has to write the zero before stick() is read.
    router.feedVirtualStick();
    EXPECT_EQ(stick(), Vec2(0, 0));

    router.down(kMouse, {540, 1500});  // the upper third
    router.move(kMouse, {600, 1600});
    router.feedVirtualStick();
    EXPECT_FALSE(router.ownStick());
    EXPECT_EQ(stick(), Vec2(0, 0));
}

TEST_F(PointerRouting, ASceneWithItsOwnStickGetsTheTouchesInItsArea) {
    engine::SceneObject& area = world->createObject("Stick", canvas);
    auto& rect = area.addComponent<engine::UiRect>();
    // Full width from half the height to the top, with no extra size: the area is the upper half
    // of the canvas, so y = 1100 is inside and y = 700 is not.
    rect.anchorMin = {0, 0.5f};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    auto& sceneStick = area.addComponent<engine::UiTouchStick>();  // radius 150
    PointerRouter router(*world);

    router.down(kFinger, {540, 1100});
    router.move(kFinger, {540 + 75, 1100});
    router.feedVirtualStick();
    EXPECT_TRUE(sceneStick.isHeld());
    // A drag of 75 over the radius of 150 is half deflection.
    EXPECT_NEAR(stick().x, 0.5f, 1e-4f);
    EXPECT_FALSE(router.ownStick());

    // Lets go of the held finger without an up for it, after which the same id can go down again.
    router.releaseAll();
    router.feedVirtualStick();
    EXPECT_FALSE(sceneStick.isHeld());
    EXPECT_EQ(stick(), Vec2(0, 0));

    router.down(kFinger, {540, 700});  // below its area: the scene's stick area is the only one
    router.feedVirtualStick();
    EXPECT_FALSE(router.ownStick());
}

TEST_F(PointerRouting, ADragThatStartsOnAButtonInAPagedViewSwipesTheViewInstead) {
    engine::SceneObject& view = world->createObject("Pages", canvas);
    auto& rect = view.addComponent<engine::UiRect>();
    rect.anchorMin = {0, 0.3f};
    rect.anchorMax = {1, 0.6f};
    rect.size = {0, 0};
    auto& scroll = view.addComponent<engine::UiPagedScroll>();
    engine::SceneObject& first = world->createObject("Page0", &view);
    world->createObject("Page1", &view);
    engine::UiButton& onPage = button("OnPage", {540, 300}, &first);
    // The run in SetUp came before the view, its pages and this button existed, so the starts are
    // run again for them.
    world->runSceneStarts();
    PointerRouter router(*world);

    // This button's position is relative to its page, so the touch point is taken from its box on
    // the canvas.
    const Vec2 start = engine::canvasBox(onPage.object()).centre();
    router.down(kFinger, start);
    router.move(kFinger, start + Vec2(-400, 0));
    router.up(kFinger, start + Vec2(-400, 0));
    // The page is checked some ticks after the finger is up, which gives the view time to settle;
    // dragging left leads from page 0 to page 1.
    world.tick(20);
    EXPECT_EQ(scroll.currentPage(), 1);
    EXPECT_FALSE(onPage.showsPressed());
}

TEST_F(PointerRouting, AnAdvertOnScreenTakesEveryTouchAndItsCloseButtonClosesIt) {
    auto* ads = engine::adSimulator(*world);
    const engine::AdHandle advert = ads->create(engine::AdFormat::Interstitial, "unit", canvas->ref());
    ads->load(advert, {});
    // The advert has to finish loading before it can be shown, and loading advances with the
    // world's ticks.
    world.tick(40);
    ASSERT_TRUE(ads->show(advert));
    PointerRouter router(*world);

    // The middle of the bottom button, where the same touch counts as a press when no advert is
    // up.
    router.down(kMouse, {540, 200});
    router.up(kMouse, {540, 200});
    EXPECT_FALSE(bottomButton->showsPressed()) << "the game under the advert takes no press";
    EXPECT_TRUE(ads->shown());

    // Taken from the layout, so the test still finds the button if the advert is rearranged.
    const Vec2 close = engine::advertLayout().closeButton.centre();
    router.down(kMouse, close);
    router.up(kMouse, close);
    EXPECT_FALSE(ads->shown());
}

TEST_F(PointerRouting, TheReviewDialogTakesEveryTouchAndItsButtonsCloseIt) {
    auto* review = engine::reviewStandIn(*world);
    auto client = review->createClient();
    auto request = client->requestReviewFlow();
    // The request completes on a tick and not inside the call. Only then is its reviewInfo used to
    // launch the dialog.
    world.tick();
    ASSERT_TRUE(request->isDone());
    auto launch = client->launchReviewFlow(request->reviewInfo);
    ASSERT_TRUE(review->isDialogShown());
    PointerRouter router(*world);

    router.down(kFinger, {540, 200});
    router.up(kFinger, {540, 200});
    EXPECT_FALSE(bottomButton->showsPressed());
    EXPECT_TRUE(review->isDialogShown());

    // The dialog closes on the press itself, with no up sent, unlike the canvas buttons, which
    // wait for the touch to end.
    router.down(kFinger, engine::reviewDialogLayout().submitButton.centre());
    EXPECT_FALSE(review->isDialogShown());
    // The dialog is gone at once, but the launch is checked for completion only after another
    // tick.
    world.tick();
    EXPECT_TRUE(launch->isDone());
}

}  // namespace
