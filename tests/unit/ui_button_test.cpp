// Buttons run their bound operations, with their arguments and in order,
// only while they can be pressed, and keep a pressed state for drawing.
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/ui_button.h"
#include "tests/support/test_components.h"

namespace {

using testing_support::Linker;
using testing_support::TestWorld;

// Presses buttons of the "UiLayers" scene and watches the effect through the pokes counted by the
// Linker on "Counter", which their bound operations call. A press comes either directly through
// press() or as a pointerDown() followed by a pointerUp() that says whether the touch ended on the
// button. Each test starts from a freshly loaded scene, so the counter begins at 0. The expected
// counts tell which operations ran: "Add" gives 4 for each press and "Hidden" gives 100.
struct ButtonScene : testing::Test {
    TestWorld world;

    void SetUp() override {
        world->loadScene("UiLayers");
        world->runSceneStarts();
    }
    // Searches hidden objects too, since "Hidden" sits in a panel that is not shown at first.
    engine::UiButton& button(const char* name) {
        engine::SceneObject* object = world->findIncludingHidden(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->getComponent<engine::UiButton>();
    }
    int pokes() { return world->find("Counter")->getComponent<Linker>()->pokes; }
};

TEST_F(ButtonScene, PressRunsEveryBoundOperationWithItsArgument) {
    EXPECT_TRUE(button("Add").press());
    EXPECT_EQ(pokes(), 4);  // PokeBy 3, then Poke
    EXPECT_TRUE(button("Add").press());
    EXPECT_EQ(pokes(), 8);
}

TEST_F(ButtonScene, ButtonsThatCannotBePressedRunNothing) {
    struct Case {
        const char* what;
        const char* name;
        // Puts the button in the state under test; it is empty where the scene already has it so.
        std::function<void(engine::UiButton&)> arrange;
    };
    const Case cases[] = {
        {"not interactable", "Locked", [](engine::UiButton&) {}},
        {"inside a hidden panel", "Hidden", [](engine::UiButton&) {}},
        {"its own object hidden", "Add", [](engine::UiButton& b) { b.object().setShown(false); }},
        {"made not interactable", "Add", [](engine::UiButton& b) { b.interactable = false; }},
        {"disabled", "Add", [](engine::UiButton& b) { b.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Loads the scene again so that one case's change does not reach the next, as three of
        // them alter the same "Add". The button must be looked up after this, because the reload
        // replaces the objects.
        SetUp();
        engine::UiButton& b = button(c.name);
        c.arrange(b);
        EXPECT_FALSE(b.press()) << c.what;
        EXPECT_EQ(pokes(), 0) << c.what;
    }
}

TEST_F(ButtonScene, AButtonInAHiddenPanelWorksOnceThePanelIsShown) {
    world->findIncludingHidden("Panel")->setShown(true);
    EXPECT_TRUE(button("Hidden").press());
    EXPECT_EQ(pokes(), 100);
}

TEST_F(ButtonScene, ATapPressesOnlyWhenItEndsOnTheButton) {
    engine::UiButton& add = button("Add");
    // Going down only holds the button; its operations wait for the release.
    add.pointerDown();
    EXPECT_TRUE(add.isHeld());
    EXPECT_TRUE(add.showsPressed());
    EXPECT_FALSE(add.pointerUp(false));  // slid off before letting go
    EXPECT_EQ(pokes(), 0);
    add.pointerDown();
    EXPECT_TRUE(add.pointerUp(true));
    EXPECT_EQ(pokes(), 4);
    EXPECT_FALSE(add.isHeld());

    engine::UiButton& locked = button("Locked");
    // A button that is not interactable ignores the touch from the start, so the release has
    // nothing to complete and the count stays at 4.
    locked.pointerDown();
    EXPECT_FALSE(locked.isHeld());
    EXPECT_FALSE(locked.pointerUp(true));
    EXPECT_EQ(pokes(), 4);
}

TEST_F(ButtonScene, APressFlashesBrieflyForTheRenderer) {
    engine::UiButton& add = button("Add");
    EXPECT_EQ(add.tint(), (engine::Colour{1, 1, 1, 1}));
    add.press();
    EXPECT_TRUE(add.showsPressed());
    EXPECT_EQ(add.tint(), add.pressedTint);
    // The flash runs on world time, so it ends only when the world is ticked; ten steps of 0.02 s
    // outlast it.
    world.tick(10);  // 0.2 s
    EXPECT_FALSE(add.showsPressed());
    EXPECT_EQ(button("Locked").tint(), button("Locked").disabledTint);
}

TEST_F(ButtonScene, HidingAHeldButtonLetsGoOfIt) {
    engine::UiButton& add = button("Add");
    add.pointerDown();
    // Hiding drops the hold and showing does not bring it back, so the release below presses
    // nothing even though it ends on the button.
    add.object().setShown(false);
    add.object().setShown(true);
    EXPECT_FALSE(add.pointerUp(true));
    EXPECT_EQ(pokes(), 0);
}

TEST_F(ButtonScene, ACallWhoseObjectIsGoneIsReported) {
    world->destroy(*world->find("Counter"));
    world.tick();
    // The press itself still counts as made; a bound call that has lost its object is logged and
    // does not turn the result to false.
    EXPECT_TRUE(button("Add").press());
    EXPECT_TRUE(world->log().contains("button \"Add\": the object of its call to Linker.PokeBy is gone"));
}

}  // namespace
