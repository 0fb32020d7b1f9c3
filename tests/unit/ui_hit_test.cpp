// Where UI elements land on the reference canvas, and which button a touch
// at a canvas point reaches: the topmost one, where later siblings and
// children are drawn over earlier ones and higher canvases over lower ones.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/engine_system.h"
#include "tests/support/test_components.h"

namespace {

using engine::UiBox;
using engine::Vec2;
using testing_support::Linker;
using testing_support::TestWorld;

// Checks UI geometry first and then which button a point reaches. The layout tests compare
// canvasBox() with boxes worked out on the 1080 by 1920 canvas, whose origin is at the bottom left
// with y going up, and fitCanvas() maps that canvas to a window and back. The touch tests load a
// scene and ask buttonAt() or pressAt() about canvas points. buttonAt() only finds the topmost
// button, while pressAt() also runs it, which shows in the pokes counted on "Counter".
void expectBox(const UiBox& box, Vec2 min, Vec2 max, const char* what) {
    EXPECT_NEAR(box.min.x, min.x, 1e-3) << what;
    EXPECT_NEAR(box.min.y, min.y, 1e-3) << what;
    EXPECT_NEAR(box.max.x, max.x, 1e-3) << what;
    EXPECT_NEAR(box.max.y, max.y, 1e-3) << what;
}

TEST(UiLayout, RectsPlaceElementsOnTheReferenceCanvas) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 min, max;
    };
    // The anchors mark out a part of the parent, size is added to that span, and position moves
    // the pivot from the anchors. For the top strip the span is 1080 by 0 at y 1920; size makes it
    // 1080 by 200, and the pivot on its top edge moves down 80, giving y 1640 to 1840. A negative
    // size shrinks the span: -100 on the full screen leaves 50 free on each side.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910}, {590, 1010}},
        {"full screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}},
        {"inset full screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, {50, 50}, {1030, 1870}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {0, 200}, {0, 1640}, {1080, 1840}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {40, 60}, {200, 100}, {40, 60}, {240, 160}},
    };
    TestWorld world;
    engine::SceneObject& canvas = world->createObject("Canvas");
    canvas.addComponent<engine::UiCanvas>();
    for (const Case& c : cases) {
        engine::SceneObject& element = world->createObject(c.what, &canvas);
        auto& rect = element.addComponent<engine::UiRect>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.position = c.position;
        rect.size = c.size;
        expectBox(engine::canvasBox(element), c.min, c.max, c.what);
    }
    // The canvas has no rect of its own and measures the full reference size.
    expectBox(engine::canvasBox(canvas), {0, 0}, {1080, 1920}, "the canvas");
}

TEST(UiLayout, AScaledPanelScalesWhatIsInsideItAboutItsPivot) {
    TestWorld world;
    engine::SceneObject& canvas = world->createObject("Canvas");
    canvas.addComponent<engine::UiCanvas>();
    engine::SceneObject& panel = world->createObject("Panel", &canvas);
    panel.addComponent<engine::UiRect>().size = {400, 400};
    // Halves the 400 by 400 panel about its centre at (540, 960), which leaves x 440 to 640 and y
    // 860 to 1060.
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    engine::SceneObject& badge = world->createObject("Badge", &panel);
    auto& rect = badge.addComponent<engine::UiRect>();
    // Pins the badge's top-right corner to the panel's, at (640, 1060). The panel's scale also
    // applies to the offset and the default size of 100, so -20 becomes -10 and 100 becomes 50,
    // giving x 580 to 630 and y 1010 to 1060.
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
    rect.position = {-20, 0};
    engine::SceneObject& group = world->createObject("Group", &panel);  // no rect: fills the panel

    expectBox(engine::canvasBox(panel), {440, 860}, {640, 1060}, "panel");
    expectBox(engine::canvasBox(badge), {580, 1010}, {630, 1060}, "badge");
    expectBox(engine::canvasBox(group), {440, 860}, {640, 1060}, "group");
}

TEST(UiLayout, AWindowShowsTheWholeCanvasCentred) {
    // Height is the tighter fit: 1080 / 1920 is 0.5625. The canvas is then 607.5 wide in the
    // window, with equal bars at its left and right.
    const engine::CanvasView wide = engine::fitCanvas({1920, 1080});  // landscape desktop window
    EXPECT_FLOAT_EQ(wide.scale, 0.5625f);
    // Window y grows downwards and canvas y upwards, so the window's top edge is canvas y 1920.
    const Vec2 topLeft = wide.toCanvas({wide.offset.x, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 1920, 1e-3);
    const Vec2 middle = wide.toCanvas({960, 540});
    EXPECT_NEAR(middle.x, 540, 1e-3);
    EXPECT_NEAR(middle.y, 960, 1e-3);
    const Vec2 back = wide.toWindow(wide.toCanvas({700, 300}));
    EXPECT_NEAR(back.x, 700, 1e-3);
    EXPECT_NEAR(back.y, 300, 1e-3);
}

struct Layers : testing::Test {
    TestWorld world;

    void SetUp() override {
        world->loadScene("UiLayers");
        world->runSceneStarts();
    }
    // Names the button found, or "nothing", so that a failed case prints what was hit instead of a
    // pointer.
    std::string hit(Vec2 point) {
        engine::UiButton* button = engine::buttonAt(*world, point);
        return button ? button->object().name() : "nothing";
    }
    int pokes() { return world->find("Counter")->getComponent<Linker>()->pokes; }
};

TEST_F(Layers, ATouchReachesTheTopmostButtonUnderIt) {
    struct Case {
        Vec2 point;
        const char* button;
        const char* why;
    };
    // The points are canvas coordinates in the "UiLayers" scene, and each isolates one rule of the
    // drawing order.
    const Case cases[] = {
        {{300, 600}, "Back", "only the back button is there"},
        {{540, 600}, "Inner", "a child is drawn over its parent"},
        {{780, 600}, "Front", "a later sibling is drawn over an earlier one"},
        {{900, 1800}, "Popup", "the overlay canvas has the higher order, though it comes first"},
        {{540, 900}, "nothing", "the button there is in a hidden panel"},
        {{200, 300}, "Cover", "a button that is not interactable still takes the touch"},
        {{20, 20}, "nothing", "no button there"},
    };
    for (const Case& c : cases) EXPECT_EQ(hit(c.point), c.button) << c.why;
}

TEST_F(Layers, PressAtPressesOnlyAnInteractableTopmostButton) {
    // pressAt() returns the button it pressed; the 30 pokes are those of "Front" alone, so the
    // buttons beneath it did not run.
    EXPECT_EQ(engine::pressAt(*world, {780, 600}), world->find("Front")->getComponent<engine::UiButton>());
    EXPECT_EQ(pokes(), 30);
    EXPECT_EQ(engine::pressAt(*world, {200, 300}), nullptr);  // Cover is on top of Blocked
    EXPECT_EQ(engine::pressAt(*world, {20, 20}), nullptr);
    // The count is unchanged: a touch stopped by a button that is not interactable is not passed
    // on to the one below.
    EXPECT_EQ(pokes(), 30);
}

// A full-screen advert over the game.
struct Cover : engine::EngineSystem {
    bool coversGame() const override { return true; }
};

TEST_F(Layers, NothingIsPressedWhileTheGameIsCovered) {
    // One system that reports the game as covered is enough to stop presses. The point is the one
    // where "Front" is pressed in the test above.
    world->addSystem(std::make_unique<Cover>());
    EXPECT_EQ(engine::pressAt(*world, {780, 600}), nullptr);
    EXPECT_EQ(pokes(), 0);
}

TEST_F(Layers, HiddenCanvasesAndButtonsTakeNoTouches) {
    // Hiding a canvas takes its buttons out of the search, so the point that reached "Popup" now
    // falls through to "Corner" on the canvas below.
    world->find("Overlay")->setShown(false);
    EXPECT_EQ(hit({900, 1800}), "Corner");
    // With the child hidden, its parent "Back" takes the touch at the same point.
    world->find("Inner")->setShown(false);
    EXPECT_EQ(hit({540, 600}), "Back");
    world->findIncludingHidden("Panel")->setShown(true);
    EXPECT_EQ(hit({540, 900}), "Hidden");
}

TEST(UiTouchMargin, AButtonTakesTouchesAroundItsDrawnBoxScaledWithItsPanel) {
    TestWorld world;
    engine::SceneObject& canvas = world->createObject("Canvas");
    canvas.addComponent<engine::UiCanvas>();
    engine::SceneObject& panel = world->createObject("Panel", &canvas);
    panel.addComponent<engine::UiRect>().size = {400, 400};
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    engine::SceneObject& small = world->createObject("Small", &panel);
    small.addComponent<engine::UiRect>().size = {100, 40};
    auto& button = small.addComponent<engine::UiButton>();
    button.touchMargin = {20, 60};  // 10 and 30 canvas units at the panel's half scale

    expectBox(engine::canvasBox(small), {515, 950}, {565, 970}, "drawn");
    expectBox(button.touchBox(), {505, 920}, {575, 1000}, "touch");
    struct Case {
        Vec2 point;
        bool hits;
    };
    const Case cases[] = {{{540, 960}, true}, {{540, 998}, true}, {{507, 922}, true},
                          {{540, 1003}, false}, {{578, 960}, false}, {{502, 960}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::buttonAt(*world, c.point), c.hits ? &button : nullptr) << c.point.x << ", " << c.point.y;
}

TEST(UiPagesHit, OnlyTheShownPartOfAPageTakesTouches) {
    TestWorld world;
    world->loadScene("UiBasics");
    world->runSceneStarts();
    // The view spans x 108 to 972; page 1's button is centred on the page's
    // left edge, so while page 0 shows, its left part peeks into the view.
    const float y = 1056;
    // Page 1's left edge is at x 972 here, so the button reaches to both sides of it. 900 is on
    // the part inside the view and 1000 on the part cut off.
    EXPECT_EQ(engine::buttonAt(*world, {900, y})->object().name(), "PageButton");
    EXPECT_EQ(engine::buttonAt(*world, {1000, y}), nullptr);  // beside the view: not shown
    // An instant move puts the page in place without any ticks. Its left edge is now at x 108,
    // which brings the button under 200 and away from 900.
    world->find("Pages")->getComponent<engine::UiPagedScroll>()->goToPage(1, engine::UiPagedScroll::Motion::Instant);
    EXPECT_EQ(engine::buttonAt(*world, {200, y})->object().name(), "PageButton");
    EXPECT_EQ(engine::buttonAt(*world, {900, y}), nullptr);
}

}  // namespace
