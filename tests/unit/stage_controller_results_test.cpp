// The results panel's buttons and the adverts behind them: Next and Retry
// reload the stage, retries count towards the retry interstitial (shown at
// the scene start after the third, with the stage music back afterwards,
// also when there was nothing to show), skip and triple coins by rewarded
// advert, the special offer, and the periodic re-request of the rewarded
// adverts while the stage is played.
#include <gtest/gtest.h>

#include "game/stage/reload_inste.h"
#include "tests/unit/stage_controller_world.h"

namespace {

using stage_controller_test::StagePlayWorld;

void failAtOnce(StagePlayWorld& w) {
    w.writeKey("Life0", 0);
    w.enterStage();
    w.frames(1);
}

void clearWithCoins(StagePlayWorld& w, int coins) {
    w.enterStage();
    w.loadAdverts();
    for (int i = 0; i < coins; ++i) w.volume("coin", {0, 0, 0}, {1, 1, 1});
    w.frames(1);
    w.touch("Goal");
}

// Plays the advert on screen to its end and closes it.
void watchToTheEnd(StagePlayWorld& w) {
    ASSERT_TRUE(w.ads().shown().has_value());
    w.seconds(w.ads().settings().lengthSeconds + 0.1);
    w.ads().closeShown();
    w.frames(1);
}

TEST(StageResults, NextLoadsTheStageTheGoalSavedAndStopsTheOldInput) {
    StagePlayWorld w;
    w.writeKey("Now", 3);
    w.enterStage();
    w.touch("Goal");
    game::PlayerControll* oldInput = w.wolf().playerInput.get();
    ASSERT_TRUE(w.press("Next"));
    EXPECT_FALSE(oldInput->Player().Move().enabled()) << "the old stage's move input is disabled";
    EXPECT_EQ(w.world->fader().targetScene(), "SampleScene");
    EXPECT_FLOAT_EQ(w.world->fader().seconds(), 0.25f);
    w.waitForReload();
    EXPECT_TRUE(w.events().contains("Start4"));
    EXPECT_FALSE(w.isShown("ClearFail"));
}

TEST(StageResults, RetryUpToStageOneNeverCountsTowardsTheRetryInterstitial) {
    for (int now : {0, 1}) {
        StagePlayWorld w;
        w.writeKey("Now", now);
        w.writeKey("Reload", 2);
        failAtOnce(w);
        ASSERT_TRUE(w.press("Retry"));
        EXPECT_EQ(w.key("Reload"), 2) << "Now " << now;
        EXPECT_TRUE(w.events().contains("Restart" + std::to_string(now)));
    }
}

// From "Reload" 0 with "Now" 4: retries make it 1 (preparing the advert),
// 2 and 3; the scene the third loads shows the advert and resets the count.
TEST(StageResults, TheThirdRetryBringsTheRetryInterstitialAndTheMusicBackAfterIt) {
    StagePlayWorld w;
    w.writeKey("Now", 4);
    w.writeKey("Life0", 0);
    w.enterStage();
    for (int retry = 1; retry <= 3; ++retry) {
        w.frames(1);
        ASSERT_TRUE(w.isShown("Fail")) << "retry " << retry;
        ASSERT_TRUE(w.press("Retry"));
        EXPECT_EQ(w.key("Reload"), retry);
        EXPECT_EQ(w.world->log().count("fef0"), 1u) << "only the retry that starts the count prepares the advert";
        w.waitForReload();
        if (retry < 3) {
            EXPECT_FALSE(w.ads().shown().has_value()) << "retry " << retry;
        }
    }
    ASSERT_TRUE(w.ads().shown().has_value());
    EXPECT_EQ(w.ads().shown()->unitId, "sim-interstitial-retry");
    EXPECT_TRUE(w.logged("fef"));
    EXPECT_EQ(w.key("Reload"), 0);
    EXPECT_TRUE(w.sound(game::sources::StageMusic).isPaused());

    w.seconds(1);
    w.ads().closeShown();
    w.frames(1);
    EXPECT_TRUE(w.sound(game::sources::StageMusic).isPlaying());
    EXPECT_FALSE(w.sound(game::sources::StageMusic).isPaused());
    EXPECT_TRUE(w.logged("Fr")) << "a normal stage has no hunting start panel";
    EXPECT_EQ(w.world->log().count("HandleAdLoaded event received"), 2u) << "asked anew on close";
}

// The retry interstitial is due but has not loaded (its holder was made by
// this very scene): nothing shows, so nothing would ever close it; the
// stage music must not stay paused.
TEST(StageResults, ARetryInterstitialThatIsNotReadyLeavesTheStageMusicPlaying) {
    StagePlayWorld w;
    w.writeKey("Now", 4);
    w.writeKey("Reload", 3);
    w.world->loadScene("SampleScene");
    w.world->runSceneStarts();
    EXPECT_TRUE(w.logged("fef"));
    EXPECT_FALSE(w.ads().shown().has_value());
    EXPECT_EQ(w.key("Reload"), 0);
    w.frames(1);
    EXPECT_TRUE(w.sound(game::sources::StageMusic).isPlaying());
    EXPECT_FALSE(w.sound(game::sources::StageMusic).isPaused());
    EXPECT_TRUE(w.logged("Fr"));
}

TEST(StageResults, TheRetryInterstitialHolderIsKeptOnceAcrossReloads) {
    StagePlayWorld w;
    w.enterStage();
    game::ReloadInste* first = game::ReloadInste::instance(*w.world);
    ASSERT_NE(first, nullptr);
    w.wolf().OnClickReload();
    w.waitForReload();
    EXPECT_EQ(game::ReloadInste::instance(*w.world), first);
    w.world->find("InsteReload")->setName("seen");
    EXPECT_EQ(w.world->find("InsteReload"), nullptr) << "exactly one holder";
}

TEST(StageResults, SkipWithoutALoadedAdvertChangesNothing) {
    StagePlayWorld w;
    w.writeKey("Now", 4);
    w.ads().settings().fill = false;
    failAtOnce(w);
    w.loadAdverts();
    ASSERT_TRUE(w.press("Skip"));
    EXPECT_TRUE(w.events().contains("StartWatchSkipNotLoaded"));
    EXPECT_TRUE(w.events().contains("FailedToLoadWatchSkip"));
    EXPECT_TRUE(w.logged("Dno2"));
    EXPECT_FALSE(w.ads().shown().has_value());
    EXPECT_TRUE(w.isShown("Fail"));
    EXPECT_TRUE(w.isShown("ClearFail"));
    EXPECT_EQ(w.key("Now"), 4);
}

TEST(StageResults, AWatchedSkipPassesTheStageAndLoadsTheNext) {
    StagePlayWorld w;
    w.writeKey("Now", 4);
    failAtOnce(w);
    w.loadAdverts();
    ASSERT_TRUE(w.press("Skip"));
    EXPECT_TRUE(w.events().contains("StartWatchSkip4"));
    EXPECT_FALSE(w.isShown("ClearFail")) << "the results hide while the advert plays";
    watchToTheEnd(w);
    EXPECT_TRUE(w.events().contains("Skip4"));
    EXPECT_EQ(w.key("Now"), 5);
    w.waitForReload();
    EXPECT_TRUE(w.events().contains("Start5"));
}

TEST(StageResults, SkippingAMissionMovesTheMissionOnAndNamesTheNormalRunWhenPressed) {
    StagePlayWorld w;
    w.writeKey("Now", 9);
    w.writeKey("PorM", 1);
    w.writeKey("Mission", 4);
    failAtOnce(w);
    w.loadAdverts();
    ASSERT_TRUE(w.press("Skip"));
    EXPECT_TRUE(w.events().contains("StartWatchSkip9"));
    watchToTheEnd(w);
    EXPECT_TRUE(w.events().contains("Skip4"));
    EXPECT_EQ(w.key("Mission"), 5);
    EXPECT_EQ(w.key("Now"), 9);
    EXPECT_EQ(w.key("PorM"), 1);
}

TEST(StageResults, ASkipClosedEarlyPaysNothingAndBringsTheFailedResultsBack) {
    StagePlayWorld w;
    w.writeKey("Now", 4);
    failAtOnce(w);
    w.loadAdverts();
    ASSERT_TRUE(w.press("Skip"));
    w.seconds(1);
    w.ads().closeShown();
    w.frames(1);
    EXPECT_EQ(w.key("Now"), 4);
    EXPECT_TRUE(w.isShown("ClearFail"));
    EXPECT_TRUE(w.isShown("Fail"));
    EXPECT_TRUE(w.wolf().rewardedAdSkip.hasAdvert()) << "asked anew";
}

// Seven coins: 7 saved at the goal, 14 more for the advert, 21 shown;
// the button is gone, so the reward comes once per attempt.
TEST(StageResults, TripleCoinsShowsThreeTimesTheCoinsAndAddsTwiceMore) {
    StagePlayWorld w;
    clearWithCoins(w, 7);
    ASSERT_EQ(w.key("Coins"), 7);
    ASSERT_TRUE(w.press("Bye3"));
    EXPECT_TRUE(w.events().contains("StartWatchCoin3"));
    watchToTheEnd(w);
    w.seconds(1);  // past the card's count-up
    EXPECT_EQ(w.text("CoinT").text, "You got 21coins");
    EXPECT_EQ(w.key("Coins"), 21);
    EXPECT_TRUE(w.events().contains("Bye3"));
    EXPECT_FALSE(w.isShown("Bye3"));
    EXPECT_TRUE(w.isShown("Clear"));
    EXPECT_TRUE(w.isShown("ClearFail"));
}

TEST(StageResults, TripleCoinsInJapanese) {
    StagePlayWorld w(engine::Language::Japanese);
    clearWithCoins(w, 7);
    ASSERT_TRUE(w.press("Bye3"));
    watchToTheEnd(w);
    w.seconds(1);  // past the card's count-up
    EXPECT_EQ(w.text("CoinT").text, "獲得コイン: 21枚");
    EXPECT_EQ(w.text("CoinT").font, "Arial.ttf");
}

TEST(StageResults, TripleCoinsWithoutALoadedAdvertChangesNothing) {
    StagePlayWorld w;
    w.ads().settings().fill = false;
    clearWithCoins(w, 7);
    ASSERT_TRUE(w.press("Bye3"));
    EXPECT_TRUE(w.events().contains("NotLoadedWatchCoin3"));
    EXPECT_TRUE(w.events().contains("FailedToLoadBye3"));
    EXPECT_TRUE(w.logged("DnoCoin2"));
    EXPECT_EQ(w.key("Coins"), 7);
    EXPECT_TRUE(w.isShown("Bye3"));
}

TEST(StageResults, TheSpecialOfferOwnsItsWolfAndShowsTheResults) {
    StagePlayWorld w;
    w.writeKey("Now", 2);
    clearWithCoins(w, 0);
    ASSERT_TRUE(w.isShown("Gift"));
    ASSERT_TRUE(w.press("SPWatch"));
    EXPECT_TRUE(w.events().contains("StartWatchSP3")) << "\"Now\" after the clear";
    EXPECT_FALSE(w.isShown("Gift"));
    watchToTheEnd(w);
    EXPECT_EQ(w.key("Skin1"), 1);
    EXPECT_FALSE(w.isShown("Gift"));
    EXPECT_TRUE(w.isShown("Clear"));
}

TEST(StageResults, TheSpecialOfferNotLoadedKeepsThePanel) {
    StagePlayWorld w;
    w.writeKey("Now", 2);
    w.enterStage();
    w.touch("Goal");
    ASSERT_TRUE(w.press("SPWatch"));
    EXPECT_TRUE(w.logged("DnoSP2"));
    EXPECT_TRUE(w.isShown("Gift"));
    EXPECT_FALSE(w.ads().shown().has_value());
}

// A replay never prepares the offer; called anyway, it logs no start event.
TEST(StageResults, TheSpecialOfferInAMissionReplayLogsNoStartEvent) {
    StagePlayWorld w;
    w.writeKey("Now", 6);
    w.writeKey("PorM", 1);
    w.writeKey("Mission", 2);
    w.enterStage();
    w.wolf().requestRewaSP();
    w.loadAdverts();
    w.wolf().SpecialOffer();
    EXPECT_TRUE(w.ads().shown().has_value());
    for (const std::string& event : w.events().events()) EXPECT_NE(event.rfind("StartWatchSP", 0), 0u) << event;
}

// The countdown starts at 200 and fires on the 201st step, renewing only
// adverts that are not loaded; it stops with the attempt.
TEST(StageResults, RewardedAdvertsNotLoadedAreAskedAgainEvery201Steps) {
    StagePlayWorld w;
    w.ads().settings().fill = false;
    w.enterStage();
    w.frames(200);
    EXPECT_FALSE(w.logged("fffffs"));
    w.frames(1);
    EXPECT_EQ(w.world->log().count("fffffs"), 1u);
    EXPECT_EQ(w.world->log().count("ffsssssssfffs"), 1u);
    EXPECT_EQ(w.world->log().count("ffffffffffffffffffffffffffffffff"), 1u);

    w.frames(201);
    EXPECT_EQ(w.world->log().count("fffffs"), 2u);
    w.ads().settings().fill = true;  // the adverts just asked for load
    w.frames(201);
    EXPECT_EQ(w.world->log().count("fffffs"), 2u) << "loaded by now: not asked again";
    EXPECT_EQ(w.world->log().count("ffffffffffffffffffffffffffffffff"), 3u);

    w.touch("Goal");
    w.frames(450);
    EXPECT_EQ(w.world->log().count("ffffffffffffffffffffffffffffffff"), 3u) << "the attempt is over";
}

}  // namespace
