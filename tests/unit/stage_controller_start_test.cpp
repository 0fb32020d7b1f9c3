// What the wolf's controller prepares when the stage scene starts: the
// stage interstitial on the stages of its list only, the special offer on
// stage 2 of a normal run only, the skip and triple-coins adverts always,
// the tower counter, the first-play tutorial in the device language, the
// hidden panels and the start event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/render.h"
#include "tests/support/game_world_fixture.h"
#include "tests/unit/stage_controller_world.h"

namespace {

using stage_controller_test::StagePlayWorld;

struct Played {
    int now;
    int porm;
    int mission;
};

void play(StagePlayWorld& w, Played p) {
    w.writeKey("Now", p.now);
    w.writeKey("PorM", p.porm);
    w.writeKey("Mission", p.mission);
}

struct InterstitialCase {
    Played played;
    bool prepared;
};

TEST(StageStart, TheStageInterstitialIsPreparedOnlyOnTheStagesOfItsList) {
    const InterstitialCase cases[] = {
        {{0, 0, 0}, false},  {{1, 0, 0}, true},   {{2, 0, 0}, false},  {{3, 0, 0}, false},
        {{4, 0, 0}, false},  {{5, 0, 0}, false},  {{6, 0, 0}, true},   {{7, 0, 0}, false},
        {{8, 0, 0}, true},   {{9, 0, 0}, false},  {{10, 0, 0}, true},  {{11, 0, 0}, false},
        {{27, 0, 0}, false}, {{28, 0, 0}, true},  {{29, 0, 0}, false}, {{30, 0, 0}, false},
        // A mission replay tests the mission's number, not "Now".
        {{9, 1, 6}, true},   {{6, 1, 3}, false},
    };
    for (const InterstitialCase& c : cases) {
        StagePlayWorld w;
        play(w, c.played);
        w.enterStage();
        const std::string which = "Now " + std::to_string(c.played.now) + ", PorM " +
                                  std::to_string(c.played.porm) + ", Mission " + std::to_string(c.played.mission);
        EXPECT_EQ(w.wolf().checkAds, c.prepared ? 1 : 0) << which;
        EXPECT_EQ(w.wolf().interstitial.hasAdvert(), c.prepared) << which;
        EXPECT_TRUE(w.wolf().rewardedAdSkip.hasAdvert()) << which;
        EXPECT_TRUE(w.wolf().rewardedAdCoin.hasAdvert()) << which;
    }
}

struct OfferCase {
    Played played;
    int ownsOfferedWolf;
    bool offered;
};

TEST(StageStart, TheSpecialOfferIsPreparedOnlyInANormalRunOfStageTwo) {
    const OfferCase cases[] = {
        {{2, 0, 0}, 0, true},
        {{2, 0, 0}, 1, false},  // the wolf is already owned
        {{3, 0, 0}, 0, false},
        {{5, 1, 2}, 0, false},  // a mission replay of stage 2
        {{2, 1, 2}, 0, false},
    };
    for (const OfferCase& c : cases) {
        StagePlayWorld w;
        play(w, c.played);
        w.writeKey("Skin1", c.ownsOfferedWolf);
        w.enterStage();
        EXPECT_EQ(w.wolf().Housyu, c.offered ? 1 : 0) << "Now " << c.played.now << ", PorM " << c.played.porm;
        EXPECT_EQ(w.wolf().rewardedAdSP.hasAdvert(), c.offered);
    }
}

TEST(StageStart, PanelsStartHiddenTheStaminaShowsAndTheStartIsLogged) {
    StagePlayWorld w;
    play(w, {4, 1, 3});
    w.enterStage();
    for (const char* panel : {"ClearFail", "Clear", "Fail", "Like", "NewSkin", "Gift"})
        EXPECT_FALSE(w.isShown(panel)) << panel;
    EXPECT_EQ(w.text("StaminaM").text, "100");
    EXPECT_EQ(w.text("CoinT").text, "");
    EXPECT_EQ(w.text("TCount").text, "0/0");
    EXPECT_TRUE(w.events().contains("Start3")) << "the played stage: the mission's";
}

TEST(StageStart, TheTowerCounterCountsTheTaggedTowers) {
    StagePlayWorld w;
    w.enterStage([](engine::World& world) {
        for (float x : {-6.0f, 0.0f, 6.0f})
            world.place("Tower", {x, 0, 12}, engine::kIdentityRotation);
    });
    EXPECT_EQ(w.wolf().TowerList.size(), 3u);
    EXPECT_EQ(w.text("TCount").text, "0/3");
}

struct TutorialCase {
    engine::Language language;
    Played played;
    int tuto;
    bool japanese;
    bool english;
};

TEST(StageStart, TheTutorialShowsOnlyOnTheVeryFirstPlayInTheDeviceLanguage) {
    using engine::Language;
    const TutorialCase cases[] = {
        {Language::English, {0, 0, 0}, 0, false, true},
        {Language::Japanese, {0, 0, 0}, 0, true, false},
        {Language::English, {0, 0, 0}, 1, false, false},  // shown before
        {Language::English, {1, 0, 0}, 0, false, false},
        {Language::English, {0, 1, 0}, 0, false, false},  // a mission replay of stage 0
    };
    for (const TutorialCase& c : cases) {
        StagePlayWorld w(c.language);
        play(w, c.played);
        w.writeKey("Tuto", c.tuto);
        w.enterStage();
        EXPECT_EQ(w.isShown("JPTuto"), c.japanese);
        EXPECT_EQ(w.isShown("JPMark"), c.japanese);
        EXPECT_EQ(w.isShown("ENTuto"), c.english);
        EXPECT_EQ(w.isShown("ENMark"), c.english);
        EXPECT_EQ(w.key("Tuto"), c.japanese || c.english || c.tuto == 1 ? 1 : 0);
    }
}

TEST(StageStart, ASecondAttemptOfStageZeroShowsNoTutorial) {
    StagePlayWorld w;
    w.enterStage();
    ASSERT_TRUE(w.isShown("ENTuto"));
    w.wolf().OnClickReload();
    w.waitForReload();
    EXPECT_FALSE(w.isShown("ENTuto"));
    EXPECT_FALSE(w.isShown("JPTuto"));
}

// The shipped scene hands the labels of the results buttons and the
// panel titles to the labeller; the coin result text is the controller's.
TEST(StageStart, TheResultsButtonsAndPanelTitlesAreLabelledInJapanese) {
    StagePlayWorld w(engine::Language::Japanese);
    w.enterStage();
    EXPECT_EQ(w.text("NextLabel").text, "次へ");
    EXPECT_EQ(w.text("RetryLabel").text, "リトライ");
    EXPECT_EQ(w.text("SkipLabel").text, "スキップ");
    EXPECT_EQ(w.text("Bye3Label").text, "コイン3倍");
    EXPECT_EQ(w.text("NewSkinT").text, "新しい仲間\n- Orugaron -");
    EXPECT_EQ(w.text("GiftT").text, "無料オファー!!\n- Tundra -");
    EXPECT_EQ(w.text("CoinT").text, "");
}

// Every scene object the controller finds is in the shipped scene: a
// start logs no missing object.
TEST(StageStart, TheShippedSceneHoldsEveryObjectTheControllerFinds) {
    StagePlayWorld w;
    w.world->loadScene("SampleScene");
    w.world->runSceneStarts();
    for (const std::string& line : w.world->log().lines())
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("Controller on"))) << line;
}

}  // namespace

namespace {

// The stage's wolf is drawn as the selected wolf.
TEST(WolfLook, TheStageWolfWearsTheSelectedWolfsLook) {
    testing_support::GameWorldFixture app;
    app.start("Home");
    app.world->store().writeInt("Skin", 7);
    engine::World& world = app.start("SampleScene");
    const engine::Mesh* mesh = world.find("Wolf")->getComponent<engine::Mesh>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->look, 7);
}

}  // namespace
