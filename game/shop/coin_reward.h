// The coin reward panel on the scene object "CoinReward": 10 coins for
// watching a rewarded advert, as often as the player likes. It opens through
// the animator of `CV` and closes through the animator of "CanvasCR"; the
// main panel of the screen ("HomePanel" or "SkinsPanel") comes back when a
// reward is earned, when the advert closes and on Close2.
#pragma once

#include <string>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/content/field_value.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/services/ads/ads.h"
#include "engine/ui/ui_text.h"
#include "game/services/ad_slot.h"
#include "game/services/ad_unit_ids.h"

namespace game {

class CoinReward : public engine::Component {
public:
    static void describe(engine::ClassBuilder<CoinReward>& d);

    engine::ObjectRef CV;  // placed in the scene
    engine::ObjectRef CR;  // placed in the scene; nothing uses it
    std::string adUnitId = ad_units::CoinReward;
    AdSlot rewardedAd{engine::AdFormat::Rewarded};
    std::vector<engine::BoundCall> OnClosedAd;
    engine::ComponentRef<engine::UiText> Message;  // found when the scene starts

    static constexpr std::int32_t kReward = 10;

    CoinReward();

    void onSceneStart() override;

    void requestRewa();
    void Open();
    void YesCR();
    void Close();
    void Close2();
    void HandleUserEarnedReward(const engine::AdEvent& args);
    void HandleOnAdFailedToLoad(const engine::AdEvent& args);
    void HandleOnAdClosed(const engine::AdEvent& args);

private:
    void labelMessage();
    void setOpen(const char* objectName, engine::SceneObject* panel, std::int32_t value);
    void bringMainPanelsBack();
};

}  // namespace game
