// The game's own controllers (content/animators) on a game world: the wolf's
// run, jump and fall, the wolf screen's change clips, the panels opened and
// closed by their parameters, and the door opened by its trigger.
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/internal/controller_library.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Animator;

// The world is built from the path of the temporary directory, so data must be declared first.
// Members are destroyed in reverse order, which also means the world is gone before its directory
// is.
struct GameAnimators {
    testing_support::TempDir data;
    std::unique_ptr<engine::World> world = game::makeGameWorld({PAWDO_CONTENT_DIR, data.path(), 1, engine::Language::English});

    Animator& animator(const std::string& controller, const std::string& objectName) {
        return world->createObject(objectName).addComponent<Animator>(controller);
    }
    // Advances in whole physics steps until at least the given time has passed, so a span that is
    // not a multiple of the step is rounded up. The checks below therefore leave a margin around
    // the moment a clip or blend ends.
    void seconds(float total) {
        for (float t = 0; t < total; t += engine::Time::kPhysicsStep) world->tick(engine::Time::kPhysicsStep);
    }
};

TEST(ShippedControllers, AllParse) {
    // The matcher passes on an empty result and prints the entries it found otherwise, so a
    // failure shows what was reported.
    EXPECT_THAT(engine::validateControllers(PAWDO_CONTENT_DIR), testing::IsEmpty());
}

TEST(ShippedControllers, TheWolfRunsJumpsAndFalls) {
    GameAnimators g;
    Animator& wolf = g.animator("Wolf", "Wolf");
    // No tick has run yet: the first state is current as soon as the component is added.
    EXPECT_EQ(wolf.currentClipName(0), "C_Idle");
    wolf.SetBool("isRun", true);
    g.seconds(0.1f);
    EXPECT_EQ(wolf.currentClipName(0), "C_Run");

    // Entering a jump area: isFall false, isJump true, until the wolf leaves it.
    wolf.SetBool("isFall", false);
    wolf.SetBool("isJump", true);
    g.seconds(0.1f);
    EXPECT_EQ(wolf.currentClipName(0), "C_Jump_Run");
    // Two seconds outlast the jump clip, so this tells holding the last frame (normalized time 1)
    // from looping, where the time would wrap.
    g.seconds(2.0f);
    EXPECT_EQ(wolf.currentClipName(0), "C_Jump_Run") << "still in the jump area: the jump does not start over or end";
    EXPECT_FLOAT_EQ(wolf.normalizedTime(0), 1.0f);
    // The clip has already reached its end, so clearing the bool lets the wolf leave within the
    // next 0.1 s. isRun is still true, which makes C_Run the state it lands in.
    wolf.SetBool("isJump", false);
    g.seconds(0.1f);
    EXPECT_EQ(wolf.currentClipName(0), "C_Run");

    // Leaving the area mid-jump: the clip plays to its end first.
    wolf.SetBool("isJump", true);
    g.seconds(0.1f);
    wolf.SetBool("isJump", false);
    // Clearing isRun as well changes where the jump ends: C_Idle this time, not C_Run.
    wolf.SetBool("isRun", false);
    // About 0.4 s after the jump was asked for, the clip is still playing although both bools are
    // false. The further second below is enough for it to finish.
    g.seconds(0.3f);
    EXPECT_EQ(wolf.currentClipName(0), "C_Jump_Run");
    g.seconds(1.0f);
    EXPECT_EQ(wolf.currentClipName(0), "C_Idle");

    wolf.SetBool("isFall", true);
    g.seconds(0.1f);
    EXPECT_EQ(wolf.currentClipName(0), "C_Fall");
    wolf.SetBool("isFall", false);
    wolf.SetBool("isJump", true);
    g.seconds(0.1f);
    EXPECT_EQ(wolf.currentClipName(0), "C_Jump_Run") << "a jump area caught in the fall";
}

TEST(ShippedControllers, TheWolfScreensChangeBoolsPlayTheirClipUntilItEnds) {
    struct Case {
        const char* parameter;
        const char* clip;
    };
    for (const Case c : {Case{"isChange", "C_Hawl"}, Case{"isChange2", "C_Idle03"}, Case{"isChange3", "C_Attack_Claws"}}) {
        // A new world for each case keeps one clip's bools and state from reaching the next.
        GameAnimators g;
        Animator& wolf = g.animator("Wolf", "Wolf");
        wolf.SetBool(c.parameter, true);
        g.seconds(0.04f);
        EXPECT_EQ(wolf.currentClipName(0), c.clip) << c.parameter;
        // The wolf screen clears all three once it sees the clip playing.
        for (const char* each : {"isChange", "isChange2", "isChange3"}) wolf.SetBool(each, false);
        g.seconds(0.5f);
        EXPECT_EQ(wolf.currentClipName(0), c.clip) << c.parameter << ": plays on after the bools are cleared";
        // With the bools cleared above, nothing asks for the clip again once it ends, so the wolf
        // must settle in C_Idle and not replay it.
        g.seconds(2.0f);
        EXPECT_EQ(wolf.currentClipName(0), "C_Idle") << c.parameter;
    }
}

TEST(ShippedControllers, PanelsOpenAndCloseByTheirParameters) {
    struct Case {
        const char* what;
        const char* controller;
        std::function<void(Animator&)> open;
        std::function<void(Animator&)> close;
    };
    // The bools are named for the closed side, so false opens and true closes, for isMenu too. The
    // "Panel" controller answers to two parameters: isClose, and the integer IsOpen, where 1 opens
    // and 2 closes.
    const Case cases[] = {
        {"panel by isClose", "Panel", [](Animator& a) { a.SetBool("isClose", false); },
         [](Animator& a) { a.SetBool("isClose", true); }},
        {"coin panel by IsOpen", "Panel", [](Animator& a) { a.SetInteger("IsOpen", 1); },
         [](Animator& a) { a.SetInteger("IsOpen", 2); }},
        {"settings by isClose", "Settings", [](Animator& a) { a.SetBool("isClose", false); },
         [](Animator& a) { a.SetBool("isClose", true); }},
        {"menu by isMenu", "Menu", [](Animator& a) { a.SetBool("isMenu", false); },
         [](Animator& a) { a.SetBool("isMenu", true); }},
    };
    for (const Case& c : cases) {
        GameAnimators g;
        Animator& panel = g.animator(c.controller, c.what);
        c.open(panel);
        g.seconds(0.5f);
        EXPECT_FLOAT_EQ(panel.pose().alpha, 1.0f) << c.what << ": open";
        c.close(panel);
        g.seconds(0.5f);
        EXPECT_FLOAT_EQ(panel.pose().alpha, 0.0f) << c.what << ": closed";
        // Closing works through the pose alone. Hiding the object would rewind its animator and
        // stop its updates, so reopening by parameter could no longer work from the closed state.
        EXPECT_TRUE(panel.object().isShown()) << c.what << ": closing leaves the object shown";
        // Reopening shows that the closed state is not a dead end and that the same parameter
        // works more than once.
        c.open(panel);
        g.seconds(0.5f);
        EXPECT_FLOAT_EQ(panel.pose().alpha, 1.0f) << c.what << ": open again";
    }
}

TEST(ShippedControllers, TheMainPanelMovesOutAndBackAndSettingsFadeUnderThePrivacyPanel) {
    GameAnimators g;
    Animator& home = g.animator("MainPanel", "HomePanel");
    Animator& settings = g.animator("Settings", "Settings");
    // No parameter has been set yet, so this checks that the main panel comes to full alpha by
    // itself.
    g.seconds(0.5f);
    EXPECT_FLOAT_EQ(home.pose().alpha, 1.0f);
    home.SetBool("isHomeOut", true);
    settings.SetBool("isFadePP", true);
    g.seconds(0.5f);
    EXPECT_FLOAT_EQ(home.pose().alpha, 0.0f);
    EXPECT_LT(home.pose().offset.x, -1000.0f);
    // Under isFadePP the settings stay partly visible, so alpha must lie strictly between 0 and 1
    // after the half second, unlike the main panel, which goes to 0.
    EXPECT_GT(settings.pose().alpha, 0.0f);
    EXPECT_LT(settings.pose().alpha, 1.0f);
    home.SetBool("isHomeOut", false);
    settings.SetBool("isFadePP", false);
    g.seconds(0.5f);
    EXPECT_FLOAT_EQ(home.pose().alpha, 1.0f);
    EXPECT_FLOAT_EQ(home.pose().offset.x, 0.0f);
    EXPECT_FLOAT_EQ(settings.pose().alpha, 1.0f);
}

TEST(ShippedControllers, TheDoorOpensOnceOnItsTrigger) {
    GameAnimators g;
    engine::SceneObject& door = g.world->createObject("DoorA");
    // Placed before the animator is added, so this is the rest position that the door's movement
    // is measured from.
    door.transform().setLocalPosition({0, 1, 10});
    Animator& animator = door.addComponent<Animator>("Door");
    g.seconds(0.5f);
    EXPECT_EQ(door.transform().localPosition(), engine::Vec3(0, 1, 10));
    animator.SetTrigger("DoorATrigger");
    g.seconds(1.5f);
    EXPECT_EQ(animator.currentClipName(0), "DoorOpen");
    // Kept as a value, not a reference, so that the comparison after the second trigger is with
    // the earlier position. The door rests at y = 1, so passing 2 means it rose by more than one
    // unit.
    const engine::Vec3 open = door.transform().localPosition();
    EXPECT_GT(open.y, 2.0f) << "the door moved out of the way";
    animator.SetTrigger("DoorATrigger");
    g.seconds(1.5f);
    // Exact equality is meant: a repeated trigger must neither replay the opening nor add its
    // offset a second time.
    EXPECT_EQ(door.transform().localPosition(), open) << "a second entry changes nothing";
}

TEST(ShippedControllers, APreyStopsRunningOnceTouched) {
    GameAnimators g;
    Animator& prey = g.animator("Prey", "Prey");
    // The prey runs from its first state, with no parameter set and no tick needed.
    EXPECT_EQ(prey.currentClipName(0), "C_Run");
    prey.SetBool("isTouch", true);
    g.seconds(0.1f);
    EXPECT_EQ(prey.currentClipName(0), "C_Caught");
}

}  // namespace
