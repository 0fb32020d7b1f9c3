// The end of a normal attempt at the goal: what a clear saves (coins, the
// next stage in a normal run and in a mission replay), which panel follows
// (results, review question, new wolf, special offer, stage interstitial),
// the coin text in both languages, the other volumes' effects, and that a
// clear is made once per attempt however often a goal is entered.
#include <gtest/gtest.h>

#include "engine/services/review/review_stand_in.h"
#include "game/stage/stage_colours.h"
#include "tests/unit/stage_controller_world.h"

namespace {

using stage_controller_test::StagePlayWorld;

// Puts the coin volumes on the same spot and runs a single frame, in which they are all expected
// to be picked up. Call it after enterStage(), as the tests here do.
void pickUpCoins(StagePlayWorld& w, int count) {
    for (int i = 0; i < count; ++i) w.volume("coin", {0, 0, 0}, {1, 1, 1});
    w.frames(1);
}

TEST(StageGoal, AClearSavesTheCoinsAndTheNextStageAndShowsTheResults) {
    StagePlayWorld w;
    w.writeKey("Now", 3);
    w.writeKey("Coins", 40);
    w.enterStage();
    pickUpCoins(w, 10);
    ASSERT_EQ(w.wolf().coins, 10);
    EXPECT_EQ(w.world->findWithTag("coin"), nullptr) << "picked-up coins are gone";
    w.hold({0, 1});
    w.touch("Goal");

    EXPECT_EQ(w.key("Coins"), 50);
    EXPECT_EQ(w.key("Now"), 4);
    EXPECT_TRUE(w.events().contains("Clear3")) << "named before the advance";
    EXPECT_TRUE(w.isShown("ClearFail"));
    EXPECT_TRUE(w.isShown("Clear"));
    EXPECT_FALSE(w.isShown("Fail"));
    EXPECT_TRUE(w.isShown("Bye3"));
    EXPECT_TRUE(w.sound(game::sources::Clear).isPlaying()) << "the clear jingle";
    EXPECT_TRUE(w.sound(game::sources::StageMusic).isPaused());
    EXPECT_EQ(w.text("StaminaM").colour, game::stage_colours::Normal);
    w.seconds(1);  // the card's coins count up to what the stage paid
    EXPECT_EQ(w.text("CoinT").text, "You got 10coins");

    const engine::Vec3 at = w.wolfPosition();
    w.frames(30);
    EXPECT_EQ(w.wolfPosition(), at) << "the wolf stops at the goal, stick held or not";
}

TEST(StageGoal, TheCoinTextIsJapaneseInTheBuiltInFontOnAJapaneseDevice) {
    StagePlayWorld w(engine::Language::Japanese);
    w.enterStage();
    pickUpCoins(w, 7);
    w.touch("Goal");
    w.seconds(1);  // past the card's count-up
    EXPECT_EQ(w.text("CoinT").text, "獲得コイン: 7枚");
    EXPECT_EQ(w.text("CoinT").font, "Arial.ttf");
}

// Save keys before and after a clear, with the analytics event expected. The event carries the
// number of the stage that was played, taken before the advance: with now 7 in a replay of 3 it is
// "Clear3", although Mission then becomes 4.
struct AdvanceCase {
    int now;
    int porm;
    int mission;
    int nowAfter;
    int pormAfter;
    int missionAfter;
    const char* event;
};

TEST(StageGoal, AClearAdvancesTheNormalRunOrTheMissionReplay) {
    const AdvanceCase cases[] = {
        {0, 0, 0, 1, 0, 0, "Clear0"},
        {7, 1, 3, 7, 1, 4, "Clear3"},  // the replay moves on
        {7, 1, 7, 8, 0, 7, "Clear7"},  // the frontier stage: back to the normal run
    };
    // A new world for each case, since a clear counts once per attempt and changes the keys.
    for (const AdvanceCase& c : cases) {
        StagePlayWorld w;
        w.writeKey("Now", c.now);
        w.writeKey("PorM", c.porm);
        w.writeKey("Mission", c.mission);
        w.enterStage();
        w.touch("Goal");
        EXPECT_EQ(w.key("Now"), c.nowAfter) << c.event;
        EXPECT_EQ(w.key("PorM"), c.pormAfter) << c.event;
        EXPECT_EQ(w.key("Mission"), c.missionAfter) << c.event;
        EXPECT_TRUE(w.events().contains(c.event));
    }
}

// The goal's steps run once per attempt: standing in the goal, leaving and
// entering it again, or entering a second goal credits and advances nothing more.
TEST(StageGoal, AClearIsMadeOncePerAttemptHoweverOftenAGoalIsEntered) {
    // Enters a goal, stays for five frames, leaves it, then enters two more. A second credit would
    // raise "Coins" from 4 to 8, and a second advance would raise "Now" from 4 to 5.
    StagePlayWorld w;
    w.writeKey("Now", 3);
    w.enterStage();
    pickUpCoins(w, 4);
    engine::SceneObject& goal = w.touch("Goal");
    w.frames(5);
    w.remove(goal);
    w.touch("Goal");
    w.touch("Goal");  // a second goal volume, the first still entered

    EXPECT_EQ(w.key("Coins"), 4);
    EXPECT_EQ(w.key("Now"), 4);
    EXPECT_EQ(w.events().count("Clear3"), 1u);
    // After the first clear "Now" is 4, so a repeated clear could be logged under that number
    // instead of as another "Clear3".
    EXPECT_EQ(w.events().count("Clear4"), 0u);
}

TEST(StageGoal, AFailedAttemptCannotBeClearedAfterwards) {
    StagePlayWorld w;
    w.writeKey("Now", 3);
    // With no life left for wolf 0 the attempt fails within the first frame. The check for the
    // "Fail" panel makes sure of this before the goal is touched.
    w.writeKey("Life0", 0);
    w.enterStage();
    w.frames(1);
    ASSERT_TRUE(w.isShown("Fail"));
    pickUpCoins(w, 2);
    w.touch("Goal");
    EXPECT_EQ(w.key("Now"), 3);
    // Coins picked up after the failure are not credited either.
    EXPECT_EQ(w.key("Coins"), 0);
    EXPECT_TRUE(w.isShown("Fail"));
    EXPECT_FALSE(w.isShown("Clear"));
}

// Save keys before the clear and the panel expected after it. skin2 at 1 means the wolf is owned
// already; instaGet2 at 1 is needed for it to be offered.
struct PanelCase {
    int now;
    int porm;
    int mission;
    int skin2;
    int instaGet2;
    const char* shownPanel;  // nullptr: the results
};

TEST(StageGoal, StageFiveAsksTheReviewQuestionOrFirstOffersTheWolfFoundThere) {
    // The question follows when either "Now" or "Mission" is 5, whatever the play mode. The wolf
    // comes first when "InstaGet2" is 1 and "Skin2" is 0. The last case has "InstaGet2" set but
    // neither number at 5, so it goes straight to the results.
    const PanelCase cases[] = {
        {5, 0, 0, 0, 1, "NewSkin"},
        {5, 0, 0, 0, 0, "Like"},
        {5, 0, 0, 1, 1, "Like"},  // that wolf is owned already
        {9, 0, 5, 0, 0, "Like"},  // "Mission" still 5 from an earlier replay
        {8, 1, 5, 0, 0, "Like"},
        {6, 0, 4, 0, 1, nullptr},
    };
    for (const PanelCase& c : cases) {
        StagePlayWorld w;
        w.writeKey("Now", c.now);
        w.writeKey("PorM", c.porm);
        w.writeKey("Mission", c.mission);
        w.writeKey("Skin2", c.skin2);
        w.writeKey("InstaGet2", c.instaGet2);
        w.enterStage();
        w.touch("Goal");
        const std::string which = "Now " + std::to_string(c.now) + ", Mission " + std::to_string(c.mission);
        // A std::string must not be built from a null pointer, so the results case becomes an
        // empty name here.
        const std::string panel = c.shownPanel ? c.shownPanel : "";
        // Checks the expected panel and also that the others stay hidden, so two panels shown
        // together would fail.
        EXPECT_EQ(w.isShown("NewSkin"), panel == "NewSkin") << which;
        EXPECT_EQ(w.isShown("Like"), panel == "Like") << which;
        EXPECT_EQ(w.isShown("Clear"), panel.empty()) << which;
        EXPECT_EQ(w.isShown("ClearFail"), panel.empty()) << which;
        EXPECT_EQ(w.events().contains("GetSkin2InStage"), panel == "NewSkin") << which;
    }
}

// Walks the whole chain of panels: the found wolf, then the review question, then the results.
// Each button must close its own panel and open the next.
TEST(StageGoal, TakingTheFoundWolfOwnsItAndTheReviewQuestionFollows) {
    StagePlayWorld w;
    w.writeKey("Now", 5);
    w.writeKey("InstaGet2", 1);
    w.enterStage();
    w.touch("Goal");
    ASSERT_TRUE(w.press("GetSkin"));
    EXPECT_EQ(w.key("Skin2"), 1);
    EXPECT_FALSE(w.isShown("NewSkin"));
    EXPECT_TRUE(w.isShown("Like"));
    // The results wait until the review question has been answered.
    EXPECT_FALSE(w.isShown("ClearFail"));

    ASSERT_TRUE(w.press("Yes"));
    EXPECT_TRUE(w.events().contains("Like"));
    EXPECT_TRUE(w.logged("REVIEW"));
    EXPECT_FALSE(w.isShown("Like"));
    EXPECT_TRUE(w.isShown("ClearFail"));
    EXPECT_TRUE(w.isShown("Clear"));
    EXPECT_EQ(engine::reviewStandIn(*w.world)->requestCount(), 1) << "the store's review flow was asked for";
}

// Unlike "Yes", this answer leaves "ClearFail" hidden and asks for no results panel, but "Next"
// must still be shown so that the player can go on.
TEST(StageGoal, AnsweringNoShowsTheClearObjectAlone) {
    StagePlayWorld w;
    w.writeKey("Now", 5);
    w.enterStage();
    w.touch("Goal");
    ASSERT_TRUE(w.press("No"));
    EXPECT_TRUE(w.events().contains("Dislike"));
    EXPECT_TRUE(w.logged("NoREVIEW"));
    EXPECT_FALSE(w.isShown("Like"));
    EXPECT_TRUE(w.isShown("Clear"));
    EXPECT_FALSE(w.isShown("ClearFail"));
    EXPECT_TRUE(w.isShown("Next"));
}

TEST(StageGoal, StageTwoOffersTheSpecialWolfAndDecliningShowsTheResults) {
    StagePlayWorld w;
    w.writeKey("Now", 2);
    w.enterStage();
    w.touch("Goal");
    EXPECT_TRUE(w.isShown("Gift"));
    EXPECT_FALSE(w.isShown("ClearFail"));
    EXPECT_FALSE(w.isShown("Clear"));
    ASSERT_TRUE(w.press("SPCancel"));
    EXPECT_FALSE(w.isShown("Gift"));
    EXPECT_TRUE(w.isShown("Clear"));
    // The advance from 2 to 3 belongs to the goal; declining the offer must not add another.
    EXPECT_EQ(w.key("Now"), 3);
}

// Stage 1 prepares the interstitial: the goal shows it instead of the
// results (and plays no jingle); its close brings the results.
TEST(StageGoal, APreparedInterstitialShowsAtTheGoalAndItsCloseBringsTheResults) {
    StagePlayWorld w;
    w.writeKey("Now", 1);
    w.enterStage();
    // Completes the advert request made when the stage was entered. Without this call the goal
    // finds nothing to show, which is the case tested next.
    w.loadAdverts();
    w.touch("Goal");
    ASSERT_TRUE(w.ads().shown().has_value());
    // The advert on show must be the one for the wolf's own unit id.
    EXPECT_EQ(w.ads().shown()->unitId, w.wolf().adUnitId);
    EXPECT_FALSE(w.isShown("ClearFail"));
    EXPECT_FALSE(w.sound(game::sources::Clear).isPlaying()) << "no clear jingle before an interstitial";
    EXPECT_EQ(w.key("Now"), 2) << "the clear is saved before the advert";

    w.seconds(1);
    w.ads().closeShown();
    // The results are looked for one frame after the advert was closed.
    w.frames(1);
    EXPECT_TRUE(w.isShown("ClearFail"));
    EXPECT_TRUE(w.isShown("Clear"));
    EXPECT_TRUE(w.wolf().interstitial.hasAdvert()) << "requested anew";
}

// Same stage as the test before, but the advert never finishes loading. The goal does not wait for
// it.
TEST(StageGoal, AnInterstitialNotLoadedYetLeavesTheResultsAtOnce) {
    StagePlayWorld w;
    w.writeKey("Now", 1);
    w.enterStage();
    w.touch("Goal");
    EXPECT_FALSE(w.ads().shown().has_value());
    EXPECT_TRUE(w.isShown("ClearFail"));
    EXPECT_TRUE(w.isShown("Clear"));
    // No jingle plays here even though the results appear at once, unlike the clear of stage 3
    // above.
    EXPECT_FALSE(w.sound(game::sources::Clear).isPlaying());
}

// Marker volumes log an event under their own name. The jump flag lasts as long as the wolf is
// inside the area: entering sets it, and taking the volume away clears it.
TEST(StageGoal, MarkersAreLoggedAndJumpAreasSetTheJumpFlag) {
    StagePlayWorld w;
    w.enterStage();
    w.touch("tk2");
    w.touch("ck4");
    EXPECT_TRUE(w.events().contains("tk2"));
    EXPECT_TRUE(w.events().contains("ck4"));
    EXPECT_TRUE(w.logged("tk2"));
    engine::Animator& animator = *w.world->find("Wolf")->getComponent<engine::Animator>();
    engine::SceneObject& jump = w.touch("JumpArea");
    EXPECT_TRUE(animator.GetBool("isJump"));
    EXPECT_TRUE(w.logged("RRRRRRRRR"));
    w.remove(jump);
    EXPECT_FALSE(animator.GetBool("isJump"));
}

}  // namespace
