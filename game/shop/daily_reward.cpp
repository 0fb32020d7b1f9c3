#include "game/shop/daily_reward.h"

#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/saved_counters.h"
#include "game/feedback/vibrations.h"
#include "game/services/analytics_events.h"
#include "game/shop/coin_manager.h"
#include "game/stage/language_labels.h"

namespace game {

void DailyReward::describe(engine::ClassBuilder<DailyReward>& d) {
    d.field("CV", &DailyReward::CV)
        .field("DR1", &DailyReward::DR1)
        .field("adUnitId", &DailyReward::adUnitId)
        .field("OnClosedAd", &DailyReward::OnClosedAd)
        .field("TitleT", &DailyReward::TitleT)
        .field("R1T", &DailyReward::R1T)
        .field("R2T", &DailyReward::R2T)
        .field("R3T", &DailyReward::R3T)
        .operation("CloseDR", &DailyReward::CloseDR)
        .operation("YesDR1", &DailyReward::YesDR1)
        .operation("YesDR2", &DailyReward::YesDR2)
        .operation("YesDR3", &DailyReward::YesDR3)
        .operation("requestRewa", &DailyReward::requestRewa);
}

namespace {

// The Japanese texts in labelTexts state the same 10, 20 and 50, so the amounts and the texts must
// change together.
constexpr std::int32_t kFirstReward = 10;
constexpr std::int32_t kSecondReward = 20;
constexpr std::int32_t kThirdReward = 50;

}  // namespace

DailyReward::DailyReward() {
    rewardedAd.bind(*this, adUnitId,
                    {.earnedReward = [this](const engine::AdEvent& e) { HandleUserEarnedReward(e); },
                     .failedToLoad = [this](const engine::AdEvent& e) { HandleOnAdFailedToLoad(e); },
                     .closed = [this](const engine::AdEvent& e) { HandleOnAdClosed(e); }});
}

std::string& DailyReward::latestCmView() { return world().classWide<Shared>().latestCmView; }

void DailyReward::onSceneStart() {
    engine::SaveStore& store = world().store();
    labelTexts();
    requestRewa();
    showPanel(false);
    // Read before today's date is written below; in the reverse order every start would compare
    // today with itself and no panel would appear.
    latestCmView() = store.readText(keys::Daily);
    TCount = store.readInt(keys::TCount);
    // Read before isViewCmToday raises the key, so Count holds the dates counted before today: 0
    // on the first date, 1 on the second.
    Count = store.readInt(keys::DRCount);
    onceADay(isViewCmToday());
    // Saved after the comparison, so a second start on the same date finds equal texts and leaves
    // the panel hidden.
    store.writeText(keys::Daily, DateTimeString(world().device().clock.now()));
    // Puts the guard back to 0 after onceADay may have set it to 1, so the next new date is
    // counted.
    store.writeInt(keys::TCount, 0);
}

// Japanese only: in English the texts placed in the scene stay.
void DailyReward::labelTexts() {
    if (!deviceIsJapanese(world())) return;
    applyLanguageLabels(*this, {
        {"TitleT", &TitleT, "デイリーリワード!!", 100, ""},
        {"R1T", &R1T, "コイン10枚", 80, ""},
        {"R2T", &R2T, "コイン20枚", 80, ""},
        {"R3T", &R3T, "コイン50枚", 80, ""},
    });
}

// A new date with the guard clear: nothing on the first date ever, the
// panel from the second date on.
void DailyReward::onceADay(bool today) {
    if (today || TCount != 0) return;
    if (Count == 0) {
        world().log().write("F0");
    } else {
        // Logs the count from before today: on the third date Count is 2 and the event is DR2,
        // while the save key already holds 3.
        events::log(world(), events::dr(Count));
        showPanel(true);
        world().log().write("F1");
    }
    world().store().writeInt(keys::TCount, 1);
}

// More than a test: on a new date it also raises DRCount while the guard is 0, so onSceneStart
// calls it once. The texts are compared for equality alone, so a date earlier than the saved one
// counts as new too.
bool DailyReward::isViewCmToday() {
    const std::string today = DateTimeString(world().device().clock.now());
    world().log().write(today);
    world().log().write(latestCmView());
    if (today == latestCmView()) {
        world().log().write("FEToday");
        return true;
    }
    world().log().write("Yesday");
    engine::SaveStore& store = world().store();
    if (store.readInt(keys::TCount) == 0) addToKey(world(), keys::DRCount, 1);
    return false;
}

// Year, month and day in decimal without leading zeros: 2024/3/7.
std::string DailyReward::DateTimeString(const engine::LocalDateTime& date) {
    return std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day);
}

void DailyReward::CloseDR() {
    showPanel(false);
    events::log(world(), events::NotNowDR);
}

// Needs no advert, so it leaves Check and advertUnpaid_ untouched.
void DailyReward::YesDR1() {
    events::log(world(), events::GetDR1);
    addCoins(kFirstReward);
    if (BGMManager* sound = findBGMManager(world())) sound->OpenSomething();
    else world().log().write("DailyReward: no sound manager \"BGMManager\" for the open sound");
    showPanel(false);
}

void DailyReward::YesDR2() { yesWithAdvert(0); }

void DailyReward::YesDR3() { yesWithAdvert(1); }

// With nothing loaded the panel stays open and no new request is made.
void DailyReward::yesWithAdvert(std::int32_t check) {
    // Set before the advert is shown, because the reward handler has nothing else to tell the
    // choices apart: YesDR3 stores 1, which later pays 50 coins.
    Check = check;
    if (rewardedAd.isLoaded()) {
        events::log(world(), check == 0 ? events::StartGetDR2 : events::StartGetDR3);
        showPanel(false);
        // Takes the result of show, so a false result gives the close handler nothing to restore.
        advertUnpaid_ = rewardedAd.show();
        return;
    }
    events::log(world(), check == 0 ? events::CantStartGetDR2 : events::CantStartGetDR3);
    world().log().write("Dno");
}

void DailyReward::requestRewa() { rewardedAd.request(); }

void DailyReward::HandleUserEarnedReward(const engine::AdEvent&) {
    // Cleared first, so a close that follows the payment does not offer the panel again.
    advertUnpaid_ = false;
    if (Check == 1) {
        events::log(world(), events::GetDR3);
        addCoins(kThirdReward);
    } else if (Check == 0) {
        events::log(world(), events::GetDR2);
        addCoins(kSecondReward);
    } else {
        return;
    }
    showPanel(false);
}

void DailyReward::HandleOnAdFailedToLoad(const engine::AdEvent&) { rewardedAd.failedToLoadSteps(); }

// An advert closed before it paid gives the panel back, so the player can
// choose again instead of losing the day's reward.
void DailyReward::HandleOnAdClosed(const engine::AdEvent&) {
    rewardedAd.closedSteps(OnClosedAd);
    if (!advertUnpaid_) return;
    // Cleared before the panel returns, so one unpaid advert restores it once.
    advertUnpaid_ = false;
    world().log().write("DailyReward: the advert closed before paying; the panel is back");
    showPanel(true);
}

// The two parts are switched independently: if one is not set, its line is logged and the other
// still changes.
void DailyReward::showPanel(bool shown) {
    if (CV) CV->setShown(shown);
    else world().log().write("DailyReward: no panel part set for CV");
    if (DR1) DR1->setShown(shown);
    else world().log().write("DailyReward: no panel set for DR1");
}

void DailyReward::addCoins(std::int32_t coins) {
    addToKey(world(), keys::Coins, coins);
    refreshCoins(world(), "DailyReward");
    vibrate(world(), Buzz::CoinReward);
}

}  // namespace game
