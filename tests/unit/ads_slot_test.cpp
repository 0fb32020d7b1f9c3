// The life cycle every ad slot shares, driven through a small owner: what a
// closed advert, a failed load and a reward before the close do to the
// slot, the closed event, owners whose scene ended, and the start-up
// component that initialises the service.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/ad_unit_ids.h"
#include "tests/support/game_world_fixture.h"
#include "tests/unit/ads_test_owner.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::AdWorld;
using testing_support::Linker;

// Drives a small owner's rewarded and interstitial slots through request, load, show and close,
// and checks which advert each slot holds afterwards. Tests change simulator settings, tick the
// world until handlers have run, and read the journal, which the world keeps so that it outlives
// the owner. A slot swaps its advert for a new one during the handlers, so the handle on screen
// has to be saved before the close. The last two tests check the advert unit ids and that the Home
// scene starts the service.
TEST(AdSlot, ClosingARewardedAdvertBeforeTheRewardGrantsNothingAndRequestsAgain) {
    AdWorld w;
    w.ads->settings().lengthSeconds = 5.0f;
    w.owner().rewardedAd.request();
    w.loadFully();
    const engine::AdHandle shown = w.owner().rewardedAd.advert();
    ASSERT_TRUE(w.owner().rewardedAd.showIfLoaded());
    w.tick(100);  // 2 s of 5
    w.ads->closeShown();
    w.tick();

    EXPECT_THAT(w.journal().entries, ElementsAre("closed"));
    EXPECT_EQ(w.journal().coins, 0);
    EXPECT_FALSE(w.ads->exists(shown)) << "the closed advert is destroyed";
    const engine::AdHandle fresh = w.owner().rewardedAd.advert();
    EXPECT_NE(fresh, shown);
    EXPECT_TRUE(w.owner().rewardedAd.hasAdvert());
    w.loadFully();
    EXPECT_TRUE(w.owner().rewardedAd.isLoaded()) << "the new request loads";
    EXPECT_EQ(w.ads->advertCount(), 1u);
}

TEST(AdSlot, AFailedLoadIsNotRetriedByItself) {
    AdWorld w;
    w.ads->settings().fill = false;
    w.owner().rewardedAd.request();
    w.loadFully();
    const engine::AdHandle failed = w.owner().rewardedAd.advert();
    // Fill is on again, so a retry at any point in the next 500 ticks, which is 10 s, would load
    // and show up in the checks below.
    w.ads->settings().fill = true;
    w.tick(500);

    EXPECT_THAT(w.journal().entries, ElementsAre("failed"));
    EXPECT_EQ(w.world->log().count(game::kAdFailedToLoadLine), 1u);
    // Comparing handles proves that no new request was made, since a request would have put
    // another advert into the slot.
    EXPECT_EQ(w.owner().rewardedAd.advert(), failed) << "the failed advert stays in the field";
    EXPECT_FALSE(w.owner().rewardedAd.isLoaded());
    EXPECT_FALSE(w.owner().rewardedAd.showIfLoaded()) << "the next show attempt finds it not loaded";
    EXPECT_FALSE(w.ads->coversGame());
}

TEST(AdSlot, ARewardBeforeTheCloseHasTheClosedStepsDestroyTheFreshAdvertAndRequestAnother) {
    AdWorld w;
    w.ads->settings().lengthSeconds = 1.0f;
    w.owner().rewardedAd.request();
    w.loadFully();
    // Three adverts pass through the slot: this one is shown, the reward handler requests a
    // second, and the closed handler replaces that with a third.
    const engine::AdHandle shown = w.owner().rewardedAd.advert();
    ASSERT_TRUE(w.owner().rewardedAd.showIfLoaded());
    // 50 ticks of 0.02 s reach the length of 1 s exactly, so the reward is paid while the advert
    // is still on screen.
    w.tick(50);
    ASSERT_THAT(w.journal().entries, ElementsAre("reward"));
    const engine::AdHandle fresh = w.owner().rewardedAd.advert();
    EXPECT_NE(fresh, shown) << "the reward handler requested anew";
    EXPECT_TRUE(w.ads->exists(fresh));

    w.ads->closeShown();
    w.tick();
    EXPECT_THAT(w.journal().entries, ElementsAre("reward", "closed"));
    // The reward handler adds 10 coins once; the close adds nothing.
    EXPECT_EQ(w.journal().coins, 10);
    EXPECT_FALSE(w.ads->exists(fresh)) << "the closed steps destroy the advert in the field";
    const engine::AdHandle another = w.owner().rewardedAd.advert();
    EXPECT_NE(another, fresh);
    EXPECT_NE(another, shown);
    w.loadFully();
    EXPECT_TRUE(w.owner().rewardedAd.isLoaded()) << "the slot ends with a new advert";
}

TEST(AdSlot, TheClosedEventRunsBeforeTheNewRequestAndSkipsListenersThatAreGone) {
    AdWorld w;
    // The class and its operations are taken from the shared registry, the same one the test world
    // was set up with.
    const engine::ComponentClass* linker = testing_support::testRegistry().classOf<Linker>();
    engine::SceneObject& listener = w.world->createObject("Listener");
    Linker& pokes = listener.addComponent<Linker>();
    engine::SceneObject& gone = w.world->createObject("Gone");
    gone.addComponent<Linker>();
    // The call to the destroyed listener comes first, so the test also shows that skipping it does
    // not stop the calls after it. The last value of each entry is the number passed to the
    // operation.
    w.owner().OnClosedAd = {{gone.ref(), linker, linker->operation("Poke"), 0},
                            {listener.ref(), linker, linker->operation("PokeBy"), 3}};
    w.world->destroy(gone);

    w.owner().rewardedAd.request();
    w.loadFully();
    ASSERT_TRUE(w.owner().rewardedAd.showIfLoaded());
    w.tick();
    w.ads->closeShown();
    w.tick();
    // PokeBy adds 3 to the living listener. A stray Poke would have made it 4.
    EXPECT_EQ(pokes.pokes, 3);
    EXPECT_TRUE(w.world->log().contains("advert closed: a listener of \"Owner\" is gone and was skipped"));
    EXPECT_TRUE(w.owner().rewardedAd.hasAdvert());
}

TEST(AdSlot, AnAdvertThatOutlivesItsOwnersSceneReachesNoHandler) {
    AdWorld w;
    w.ads->settings().lengthSeconds = 1.0f;
    w.owner().rewardedAd.request();
    w.loadFully();
    ASSERT_TRUE(w.owner().rewardedAd.showIfLoaded());
    w.tick(50);
    // The reward handler has already requested another advert here, so two adverts belong to the
    // owner when it is destroyed.
    ASSERT_THAT(w.journal().entries, ElementsAre("reward"));
    // The reward moved the player on: the owner's scene ends with the advert still up.
    w.world->destroy(*w.ownerObject);
    w.tick(10);
    w.ads->closeShown();
    // Leaves 2 s for a late load answer or a close report to arrive; neither may add to the
    // journal.
    w.tick(100);
    EXPECT_THAT(w.journal().entries, ElementsAre("reward"));
    EXPECT_FALSE(w.ads->coversGame());
    EXPECT_EQ(w.ads->advertCount(), 0u) << "adverts the owner dropped are forgotten";
}

TEST(AdSlot, AnInterstitialAnnouncesItsLoadAndIsRequestedAgainWhenClosed) {
    AdWorld w;
    EXPECT_FALSE(w.owner().interstitial.isLoaded()) << "a slot never requested reads as not loaded";
    EXPECT_FALSE(w.owner().interstitial.showIfLoaded());
    w.owner().interstitial.request();
    w.loadFully();
    // The log line comes from the loaded handler that the owner binds for its interstitial slot.
    EXPECT_EQ(w.world->log().count(game::kAdLoadedLine), 1u);
    const engine::AdHandle shown = w.owner().interstitial.advert();
    ASSERT_TRUE(w.owner().interstitial.showIfLoaded());
    EXPECT_EQ(w.ads->shown()->unitId, game::ad_units::HuntingInterstitial);
    w.tick(10);
    w.ads->closeShown();
    w.tick();
    EXPECT_THAT(w.journal().entries, ElementsAre("interstitial closed"));
    EXPECT_FALSE(w.ads->exists(shown));
    w.loadFully();
    EXPECT_TRUE(w.owner().interstitial.isLoaded());
    // The second line belongs to the advert requested by the closed handler, so each load is
    // announced once.
    EXPECT_EQ(w.world->log().count(game::kAdLoadedLine), 2u);
}

TEST(AdSlot, RewardedSlotsNeverHearTheirLoad) {
    AdWorld w;
    w.owner().rewardedAd.request();
    w.loadFully();
    EXPECT_TRUE(w.owner().rewardedAd.isLoaded());
    EXPECT_THAT(w.journal().entries, IsEmpty());
    // The owner binds no loaded handler for its rewarded slot, so a finished load shows only in
    // isLoaded.
    EXPECT_EQ(w.world->log().count(game::kAdLoadedLine), 0u);
}

TEST(AdUnitIds, HuntingAndPracticeShareTheTestInterstitialAndTheOtherSevenAreTheirOwn) {
    EXPECT_STREQ(game::ad_units::HuntingInterstitial, engine::kTestInterstitialUnitId);
    EXPECT_STREQ(game::ad_units::PracticeInterstitial, engine::kTestInterstitialUnitId);
    // Seven ids and the shared test id are held as strings, so the comparison is by text and not
    // by pointer. Hunting and Practice are left out because both equal the test id and would count
    // as duplicates.
    std::vector<std::string> own = {game::ad_units::StageInterstitial, game::ad_units::SpecialOffer,
                                    game::ad_units::Skip,              game::ad_units::TripleCoins,
                                    game::ad_units::RetryInterstitial, game::ad_units::CoinReward,
                                    game::ad_units::DailyReward,       engine::kTestInterstitialUnitId};
    std::sort(own.begin(), own.end());
    // Sorting puts equal ids side by side, so finding no equal neighbours proves that all eight
    // differ.
    EXPECT_EQ(std::adjacent_find(own.begin(), own.end()), own.end());
}

TEST(AdsGenerate, TheHomeSceneInitialisesTheAdvertisingService) {
    testing_support::GameWorldFixture fixture;
    fixture.start("Home");
    const auto* ads = engine::adSimulator(*fixture.world);
    // An assertion and not an expectation, because the next line reads through the pointer.
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->isInitialised());
    fixture.steps(1);  // its completion callback does nothing, between frames
}

}  // namespace
