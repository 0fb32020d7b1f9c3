// The daily reward: once a day, from the second date on which the screen
// starts, a panel offers 10 coins at once, or 20 or 50 coins for watching a
// rewarded advert. The save keys "Daily" (the last date text), "DRCount"
// (distinct days) and "TCount" (the guard of the day's count) hold its
// memory. A rewarded advert that closes without paying brings the panel
// back, so the day's reward is not lost to an advert cut short.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/content/field_value.h"
#include "engine/device/device.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/services/ads/ads.h"
#include "engine/ui/ui_text.h"
#include "game/services/ad_slot.h"
#include "game/services/ad_unit_ids.h"

namespace game {

class DailyReward : public engine::Component {
public:
    static void describe(engine::ClassBuilder<DailyReward>& d);

    // The class-wide `latestCmView`: "Daily" as read at the last start.
    struct Shared {
        std::string latestCmView;
    };

    std::int32_t Count = 0;
    std::int32_t TCount = 0;
    std::int32_t Check = 0;  // the pending advert reward: 0 the second choice, 1 the third
    engine::ObjectRef CV;    // placed in the scene; shown and hidden with DR1
    engine::ObjectRef DR1;
    std::string adUnitId = ad_units::DailyReward;
    AdSlot rewardedAd{engine::AdFormat::Rewarded};
    std::vector<engine::BoundCall> OnClosedAd;
    engine::ComponentRef<engine::UiText> TitleT;
    engine::ComponentRef<engine::UiText> R1T;
    engine::ComponentRef<engine::UiText> R2T;
    engine::ComponentRef<engine::UiText> R3T;

    DailyReward();

    void onSceneStart() override;

    bool isViewCmToday();
    static std::string DateTimeString(const engine::LocalDateTime& date);
    void CloseDR();
    void YesDR1();
    void YesDR2();
    void YesDR3();
    void requestRewa();
    void HandleUserEarnedReward(const engine::AdEvent& args);
    void HandleOnAdFailedToLoad(const engine::AdEvent& args);
    void HandleOnAdClosed(const engine::AdEvent& args);

private:
    std::string& latestCmView();
    void labelTexts();
    void onceADay(bool today);
    void yesWithAdvert(std::int32_t check);
    void showPanel(bool shown);
    void addCoins(std::int32_t coins);

    // An advert of the second or third choice is on screen and has not paid.
    bool advertUnpaid_ = false;
};

}  // namespace game
