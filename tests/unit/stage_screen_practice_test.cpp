// The practice controller on the shipped "Practice" scene: fixed stats,
// steering in world axes, the stamina drain and the failure, damage and
// rest areas, jump areas, the goal (once per attempt), the question panel,
// the practice interstitial and the Next button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/save/save.h"
#include "engine/services/ads/ad_simulator.h"
#include "engine/services/analytics/analytics_record.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "engine/services/review/review_stand_in.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/game_world.h"
#include "game/stage/test_contoller.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Colour;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

// Both colours are compared exactly, channel by channel, so a change of tint in the controller has
// to be made here as well.
const Colour kNormal{0.9f, 0.9f, 0.9f, 1};
const Colour kWarning{1, 0.5f, 0.5f, 1};
// A wolf placed at z 40 touches the goal on the next frame. At z 30, on the start side, it is out
// of the goal again, which lets a test enter it a second time.
const Vec3 kInGoal(0, 0, 40);
const Vec3 kPastGoal(0, 0, 30);

// Runs the shipped scene in a world of its own, with a temporary directory for its data. The
// directory is declared before the world because the world's construction uses its path; it is
// also destroyed after the world, so it outlasts everything that might still use it.
struct Practice {
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;

    explicit Practice(engine::Language language = engine::Language::English)
        : world(game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, language})) {}

    // Keys are written first, as the screens before would have left them.
    Practice& start() {
        world->loadScene("Practice");
        // The scene starts run here without a tick, so a test sees the controller set up but no
        // step taken, and its later frame counts begin at zero.
        world->runSceneStarts();
        return *this;
    }
    void frames(int count) {
        // Each tick is given exactly one physics step of time, so a frame count is also a step
        // count: 10 frames at 0.1 units a step are 1 unit.
        for (int i = 0; i < count; ++i) world->tick(engine::Time::kPhysicsStep);
    }
    // The stick keeps this position over all following frames until another call changes it; {0,
    // 0} lets go.
    void hold(Vec2 stick) { engine::requireInputSystem(*world).devices().scripted().setMove(stick); }

    engine::SceneObject& wolfObject() { return *world->find("Wolf"); }
    game::TestContoller& wolf() { return *wolfObject().getComponent<game::TestContoller>(); }
    engine::Animator& animator() { return *wolfObject().getComponent<engine::Animator>(); }
    Vec3 position() { return wolfObject().transform().position(); }
    // Only the transform changes here. The goal or a volume takes effect in the next frame, and
    // whatever lies between the two places is skipped.
    void teleport(const Vec3& to) { wolfObject().transform().setPosition(to); }

    // A trigger volume around the wolf where it stands.
    engine::SceneObject& volume(const char* tag, float side = 3) {
        engine::SceneObject& v = world->createObject(std::string(tag) + "Volume");
        v.setTag(tag);
        // The box is 2 high and centred 0.6 above the wolf's position, so it spans from 0.4 below
        // to 1.4 more than 0.2 above it, and the default side reaches 1.5 units each way. It stays
        // where it was made when the wolf runs on.
        v.transform().setPosition(position() + Vec3(0, 0.6f, 0));
        auto& box = v.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = Vec3(side, 2, side);
        return v;
    }

    // The result panels are hidden for much of a run, so the lookup has to include hidden objects.
    // The name must exist in the scene, as the result is used unchecked.
    bool shown(const char* name) { return world->findIncludingHidden(name)->isShown(); }
    engine::UiText& text(const char* name) { return *world->findIncludingHidden(name)->getComponent<engine::UiText>(); }
    const std::string& stamina() { return text("StaminaM").text; }
    Colour staminaColour() { return text("StaminaM").colour; }
    Colour ringColour() { return world->find("Sring")->getComponent<engine::UiImage>()->colour; }
    Vec2 ringSize() { return world->find("Sring")->getComponent<engine::UiRect>()->size; }
    // Reads the saved value itself, so a check on a key proves that the controller wrote to the
    // store and did not merely change a field.
    int key(const char* name) { return world->store().readInt(name); }
    void setKey(const char* name, int value) { world->store().writeInt(name, value); }
    const std::vector<std::string>& events() { return engine::analyticsRecord(*world)->events(); }
};

// The store holds a speed of 140 and a life of 20 for the chosen skin 3, both unlike the expected
// 100, so a controller that read them would fail the first two checks.
TEST(StageScreenPractice, EveryWolfRunsAtTheSameSpeedWithTheSameStamina) {
    Practice app;
    app.setKey("Skin", 3);
    app.setKey("Speed3", 140);
    app.setKey("Life3", 20);
    app.start();
    EXPECT_EQ(app.wolf().hp, 100);
    EXPECT_EQ(app.wolf().speed, 100);
    EXPECT_EQ(app.stamina(), "100");
    EXPECT_EQ(app.staminaColour(), kNormal);
    EXPECT_EQ(app.ringColour(), kNormal);
    app.hold({0, 1});
    app.frames(10);
    EXPECT_NEAR(app.position().z, 1.0f, 1e-4f) << "0.1 units per step at full stick";
    EXPECT_NEAR(app.position().x, 0.0f, 1e-6f);
    EXPECT_NEAR(app.position().y, 0.0f, 1e-4f) << "never moved vertically";
}

TEST(StageScreenPractice, TheStickSteersInWorldAxesWhileTheWolfTurnsTowardsItBitByBit) {
    Practice app;
    app.start();
    app.hold({1, 0});
    app.frames(1);
    EXPECT_NEAR(app.position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(app.position().z, 0.0f, 1e-5f) << "moves along world X at once, not along its facing";
    EXPECT_NEAR(app.wolfObject().transform().eulerAngles().y, 1.8f, 0.01f) << "2% of the way per step";
    app.frames(9);
    EXPECT_NEAR(app.wolfObject().transform().eulerAngles().y, 90.0f * (1.0f - std::pow(0.98f, 10.0f)), 0.05f);
    EXPECT_TRUE(app.animator().GetBool("isRun"));
    EXPECT_EQ(app.wolf().RunSE, 1);
    app.hold({0, 0});
    app.frames(1);
    EXPECT_FALSE(app.animator().GetBool("isRun"));
    EXPECT_EQ(app.wolf().RunSE, 0);
}

// Thirty idle steps would cost 5 points if standing still were charged. Then step 6 of running
// takes the first point, and steps 12 and 18 bring the stamina to 97.
TEST(StageScreenPractice, MovingCostsAPointEverySixthStepAndStandingStillCostsNothing) {
    Practice app;
    app.start();
    app.frames(30);
    EXPECT_EQ(app.wolf().hp, 100) << "standing still";
    app.hold({0, 1});
    app.frames(5);
    EXPECT_EQ(app.wolf().hp, 100);
    app.frames(1);
    EXPECT_EQ(app.wolf().hp, 99);
    EXPECT_EQ(app.stamina(), "99");
    app.frames(12);
    EXPECT_EQ(app.wolf().hp, 97);
    // Set right after the 18th running step, a multiple of six, so the next six steps take exactly
    // one point and land on 49, just under the warning limit.
    app.wolf().hp = 50;
    app.frames(6);
    EXPECT_EQ(app.stamina(), "49");
    EXPECT_EQ(app.staminaColour(), kWarning) << "below 50";
    EXPECT_EQ(app.ringColour(), kWarning);
}

TEST(StageScreenPractice, AnExhaustedWolfFailsOnceEvenStandingStillAndCanStillBeSteered) {
    Practice app;
    app.start();
    // Stamina is set straight to 0 and the stick is untouched, so the failure has to come from a
    // check made on every step and not from the cost of running.
    app.wolf().hp = 0;
    app.frames(1);
    EXPECT_TRUE(app.world->log().contains("RFail"));
    EXPECT_EQ(app.stamina(), "0");
    EXPECT_TRUE(app.shown("ClearFail"));
    EXPECT_TRUE(app.shown("Fail"));
    EXPECT_FALSE(app.shown("Clear"));
    EXPECT_EQ(app.wolf().FC, 1);
    app.hold({0, 1});
    // Twenty more steps at 0 stamina would repeat the failure line if it were not held to one per
    // attempt. They also carry the wolf 20 * 0.1 = 2 units, as failing does not stop the steering.
    app.frames(20);
    EXPECT_EQ(app.world->log().count("RFail"), 1u);
    EXPECT_NEAR(app.position().z, 2.0f, 1e-4f);
    EXPECT_TRUE(app.events().empty()) << "no analytics event for a practice failure";
}

TEST(StageScreenPractice, DamageStopsAtZeroAndLeavingAtFiftyKeepsTheWarningColour) {
    Practice app;
    app.start();
    app.wolf().StayConf = true;  // keep the failure check out of the way
    app.wolf().hp = 0;
    engine::SceneObject& strong = app.volume("Damage2");
    app.frames(1);
    // The hit on entering is taken in full even from 0, while the drain for staying inside stops
    // there. The stored value therefore rests at -4, and the label shows 0 in its place.
    EXPECT_EQ(app.wolf().hp, -4) << "entering takes 4 from 0";
    EXPECT_EQ(app.stamina(), "0");
    EXPECT_EQ(app.staminaColour(), kWarning);
    EXPECT_EQ(app.ringSize(), Vec2(400, 400));
    app.frames(5);
    EXPECT_EQ(app.wolf().hp, -4) << "below 0 nothing more is taken";
    EXPECT_EQ(app.stamina(), "0");

    struct Case { int hp; Colour after; };
    for (const Case c : {Case{50, kWarning}, Case{51, kNormal}}) {
        // In the first pass the volume is already shown; in the second this makes the wolf enter
        // it anew.
        strong.setShown(true);
        app.frames(1);
        // Set after the frame, so that damage from entering or staying cannot shift it, and the
        // step that leaves the area sees exactly 50 or 51. The normal colour returns only above
        // 50; the ring shrinks from 400 to 320 in both cases.
        app.wolf().hp = c.hp;
        strong.setShown(false);
        app.frames(1);
        EXPECT_EQ(app.staminaColour(), c.after) << "left at " << c.hp;
        EXPECT_EQ(app.ringSize(), Vec2(320, 320));
    }
}

TEST(StageScreenPractice, AJumpAreaSetsTheJumpAndTheRunFlagWaitsForTheJumpClip) {
    Practice app;
    app.start();
    // A side of 20 reaches 10 units each way, so the wolf is still well inside after the 11 steps
    // it runs here, about 1.1 units.
    engine::SceneObject& area = app.volume("JumpArea", 20);
    app.hold({0, 1});
    app.frames(1);
    EXPECT_TRUE(app.animator().GetBool("isJump"));
    EXPECT_FALSE(app.animator().GetBool("isFall"));
    EXPECT_TRUE(app.world->log().contains("RRRRRRRRR"));
    // These frames give the animator time to reach the jump clip. While it plays, RunSE stays 0
    // although the stick is still held forward.
    app.frames(10);
    EXPECT_EQ(app.animator().currentClipName(), "C_Jump_Run");
    EXPECT_EQ(app.wolf().RunSE, 0);
    area.setShown(false);
    app.frames(1);
    EXPECT_FALSE(app.animator().GetBool("isJump"));
}

TEST(StageScreenPractice, TheCourseFromStartToGoalPicksUpACoinRestsAndClears) {
    Practice app;
    app.start();
    app.hold({0, 1});
    // Running 205 steps costs 34 points at one per six steps, so without the refill the stamina
    // would read 66.
    app.frames(205);  // into the rest area, 20.5 to 23.5
    EXPECT_EQ(app.wolf().hp, 100) << "refilled";
    EXPECT_TRUE(app.wolf().StayConf);
    // Now 405 steps in all, about z 40.5, which takes the wolf into the goal on foot and not by
    // teleport.
    app.frames(200);
    EXPECT_EQ(app.world->find("Coin1"), nullptr) << "picked up";
    EXPECT_NE(app.world->find("Coin2"), nullptr);
    EXPECT_EQ(app.wolf().coins, 1);
    EXPECT_TRUE(app.shown("ClearFail"));
    EXPECT_TRUE(app.shown("Clear"));
    EXPECT_FALSE(app.shown("Fail"));
    EXPECT_EQ(app.text("CoinT").text, "You got 1coins");
    EXPECT_EQ(app.key("Coins"), 1);
    EXPECT_EQ(app.key("Now"), 1);
    EXPECT_FALSE(app.shown("Like"));
}

// The first entry adds the 4 coins to the saved 10 and moves Now from 1 to 2. The wolf then leaves
// and enters again within the same attempt; a second credit would show as 18 coins and stage 3.
TEST(StageScreenPractice, TheGoalCreditsTheCoinsAndAdvancesTheStageOncePerAttempt) {
    Practice app;
    app.setKey("Now", 1);
    app.setKey("Coins", 10);
    app.start();
    app.wolf().coins = 4;
    app.teleport(kInGoal);
    app.frames(2);
    EXPECT_EQ(app.key("Coins"), 14);
    EXPECT_EQ(app.key("Now"), 2);
    app.teleport(kPastGoal);
    app.frames(2);
    app.teleport(kInGoal);
    app.frames(2);
    EXPECT_EQ(app.key("Coins"), 14) << "entering again credits nothing more";
    EXPECT_EQ(app.key("Now"), 2) << "and does not skip a stage";
    EXPECT_EQ(app.text("CoinT").text, "You got 4coins");
}

TEST(StageScreenPractice, TheGoalAdvancesNormalRunsAndMissionReplaysByTheStageRule) {
    struct Case { int porm, mission, now; int porm2, mission2, now2; bool like; };
    // With PorM 0 only Now goes up, and Mission stays as it is. With PorM 1 a Mission below Now
    // goes up by one and the replay mode is kept: 2 of 7 becomes 3 of 7. When Mission has caught
    // up with Now, as in 4 and 4, PorM returns to 0 and Now becomes 5. The question panel comes up
    // in just the first row, a normal run with Now at 3.
    for (const Case c : {Case{0, 0, 3, 0, 0, 4, true}, Case{0, 5, 7, 0, 5, 8, false},
                         Case{1, 4, 4, 0, 4, 5, false}, Case{1, 2, 7, 1, 3, 7, false},
                         Case{1, 1, 3, 1, 2, 3, false}}) {
        // A new world and data directory for each row, since the goal counts once per attempt and
        // the keys of one row must not reach the next.
        Practice app;
        app.setKey("PorM", c.porm);
        app.setKey("Mission", c.mission);
        app.setKey("Now", c.now);
        app.start();
        app.teleport(kInGoal);
        app.frames(1);
        const std::string what = "PorM " + std::to_string(c.porm) + ", Mission " + std::to_string(c.mission) +
                                 ", Now " + std::to_string(c.now);
        EXPECT_EQ(app.key("PorM"), c.porm2) << what;
        EXPECT_EQ(app.key("Mission"), c.mission2) << what;
        EXPECT_EQ(app.key("Now"), c.now2) << what;
        EXPECT_EQ(app.shown("Like"), c.like) << what;
        EXPECT_TRUE(app.shown("ClearFail")) << what << ": the results show as cleared as well";
        EXPECT_TRUE(app.shown("Clear")) << what;
        EXPECT_FALSE(app.shown("Fail")) << what;
    }
}

TEST(StageScreenPractice, AfterAFailureTheGoalShowsTheResultsAsCleared) {
    Practice app;
    app.start();
    app.wolf().hp = 0;
    app.frames(1);
    ASSERT_TRUE(app.shown("Fail"));
    // The goal is not barred by the earlier failure: it swaps Fail for Clear and still moves Now
    // from 0 to 1.
    app.teleport(kInGoal);
    app.frames(1);
    EXPECT_TRUE(app.shown("ClearFail"));
    EXPECT_TRUE(app.shown("Clear"));
    EXPECT_FALSE(app.shown("Fail"));
    EXPECT_EQ(app.key("Now"), 1);
}

// The practice stage has one coin text for every language, in the font
// and size the scene placed.
TEST(StageScreenPractice, TheCoinTextIsTheSameOnAJapaneseDevice) {
    Practice app(engine::Language::Japanese);
    app.start();
    // Font and size are read after the scene starts and before the goal, so the comparison shows
    // that writing the coin text leaves both alone.
    const std::string placedFont = app.text("CoinT").font;
    const int placedSize = app.text("CoinT").fontSize;
    app.wolf().coins = 2;
    app.teleport(kInGoal);
    app.frames(1);
    EXPECT_EQ(app.text("CoinT").text, "You got 2coins");
    EXPECT_EQ(app.text("CoinT").font, placedFont);
    EXPECT_EQ(app.text("CoinT").fontSize, placedSize);
}

TEST(StageScreenPractice, YesStartsTheReviewAndNoShowsOnlyClear) {
    for (const bool yes : {true, false}) {
        Practice app;
        // Finishing a normal run with Now at 3 is what brings up the question panel.
        app.setKey("Now", 3);
        app.start();
        app.teleport(kInGoal);
        app.frames(1);
        ASSERT_TRUE(app.shown("Like"));
        // The goal has already shown both results objects. They are hidden again so that the
        // checks below can pass only if the answer itself shows them.
        app.world->findIncludingHidden("ClearFail")->setShown(false);
        app.world->findIncludingHidden("Clear")->setShown(false);
        if (yes) {
            app.wolf().Yes();
            // The review is requested and then launched over the following frames, so both counts
            // are read after two of them. No needs no such wait: its effects are checked straight
            // after the call.
            app.frames(2);
            EXPECT_THAT(app.events(), ElementsAre("Like"));
            EXPECT_TRUE(app.world->log().contains("REVIEW"));
            EXPECT_EQ(engine::reviewStandIn(*app.world)->requestCount(), 1);
            EXPECT_EQ(engine::reviewStandIn(*app.world)->launchCount(), 1);
            EXPECT_TRUE(app.shown("ClearFail"));
        } else {
            app.wolf().No();
            EXPECT_THAT(app.events(), ElementsAre("Dislike"));
            EXPECT_TRUE(app.world->log().contains("NoREVIEW"));
            EXPECT_FALSE(app.shown("ClearFail")) << "only Clear is shown";
        }
        EXPECT_FALSE(app.shown("Like"));
        EXPECT_TRUE(app.shown("Clear"));
        EXPECT_FALSE(app.shown("Fail"));
    }
}

TEST(StageScreenPractice, ALoadedInterstitialPlaysAtTheGoalAndTheResultsFollowItsClose) {
    Practice app;
    app.start();
    engine::AdSimulator& ads = *engine::adSimulator(*app.world);
    app.wolf().RequestInterstitial();  // nothing in the scene does; a button may
    // The cast drops any part of a step in the load delay; the two extra frames make up for it and
    // let the loaded event arrive before the goal is reached.
    app.frames(static_cast<int>(ads.settings().loadDelaySeconds / engine::Time::kPhysicsStep) + 2);
    ASSERT_TRUE(app.world->log().contains("HandleAdLoaded event received"));
    app.teleport(kInGoal);
    app.frames(1);
    ASSERT_TRUE(ads.shown().has_value());
    // With an interstitial on screen the results are held back until it closes. The other goal
    // tests request none, and there the results appear in the goal's own frame.
    EXPECT_FALSE(app.shown("ClearFail"));
    EXPECT_FALSE(app.shown("Clear"));
    ads.closeShown();
    app.frames(1);
    EXPECT_TRUE(app.shown("ClearFail"));
    EXPECT_TRUE(app.shown("Clear"));
    EXPECT_FALSE(app.shown("Fail"));
}

TEST(StageScreenPractice, NextFadesToTheStageScreenInAQuarterSecond) {
    Practice app;
    app.start();
    // The button belongs to the results, which are hidden at the start, so they are shown first
    // for it to be found and pressed.
    app.world->findIncludingHidden("ClearFail")->setShown(true);
    app.world->findIncludingHidden("Clear")->setShown(true);
    ASSERT_TRUE(app.world->find("NextButton")->getComponent<engine::UiButton>()->press());
    // Checked directly after the press with no frame in between, so the fade has been set up but
    // has not advanced or changed the scene.
    EXPECT_EQ(app.world->fader().targetScene(), "SampleScene");
    EXPECT_EQ(app.world->fader().seconds(), 0.25f);
    EXPECT_TRUE(app.world->fader().isFading());
}

}  // namespace
