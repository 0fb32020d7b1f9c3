// A small owner of two ad slots for the advert tests, shaped like the game's
// owners: a rewarded slot whose earned-reward handler pays and requests the
// slot anew, and an interstitial slot; every handler writes what it did into
// a journal kept by the world, so it outlives the owner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads/ad_simulator.h"
#include "game/services/ad_slot.h"
#include "game/services/ad_unit_ids.h"
#include "tests/support/test_components.h"

namespace testing_support {

struct AdJournal {
    std::vector<std::string> entries;
    int coins = 0;
};

class AdTestOwner : public engine::Component {
public:
    std::string adUnitId = game::ad_units::CoinReward;
    std::string adUnitIdInterstitial = game::ad_units::HuntingInterstitial;
    game::AdSlot rewardedAd{engine::AdFormat::Rewarded};
    game::AdSlot interstitial{engine::AdFormat::Interstitial};
    std::vector<engine::BoundCall> OnClosedAd;

    AdTestOwner() {
        rewardedAd.bind(*this, adUnitId,
                        {.earnedReward = [this](const engine::AdEvent&) { HandleUserEarnedReward(); },
                         .failedToLoad = [this](const engine::AdEvent&) { HandleOnAdFailedToLoad(); },
                         .closed = [this](const engine::AdEvent&) { HandleOnAdClosed(); }});
        interstitial.bind(*this, adUnitIdInterstitial,
                          {.loaded = [this](const engine::AdEvent&) { interstitial.loadedSteps(); },
                           .failedToLoad = [this](const engine::AdEvent&) { interstitial.failedToLoadSteps(); },
                           .closed = [this](const engine::AdEvent&) {
                               interstitial.closedSteps({});
                               note("interstitial closed");
                           }});
    }

    void HandleUserEarnedReward() {
        journal().coins += 10;
        note("reward");
        rewardedAd.request();
    }
    void HandleOnAdFailedToLoad() {
        rewardedAd.failedToLoadSteps();
        note("failed");
    }
    void HandleOnAdClosed() {
        rewardedAd.closedSteps(OnClosedAd);
        note("closed");
    }

private:
    AdJournal& journal() { return world().classWide<AdJournal>(); }
    void note(const char* what) { journal().entries.push_back(what); }
};

// A bare world with the advert simulator and one owner on an object of its own.
struct AdWorld {
    TestWorld world;
    engine::AdSimulator* ads = nullptr;
    engine::ObjectRef ownerObject;

    AdWorld() {
        engine::installAdSimulator(*world);
        ads = engine::adSimulator(*world);
        ownerObject = world->createObject("Owner").ref();
        ownerObject->addComponent<AdTestOwner>();
        world->runSceneStarts();
    }

    AdTestOwner& owner() { return *ownerObject->getComponent<AdTestOwner>(); }
    AdJournal& journal() { return world->classWide<AdJournal>(); }
    void tick(int frames = 1) { world.tick(frames); }
    // Ticks until the load delay has passed and its handlers ran.
    void loadFully() { tick(static_cast<int>(ads->settings().loadDelaySeconds / engine::Time::kPhysicsStep) + 1); }
};

}  // namespace testing_support
