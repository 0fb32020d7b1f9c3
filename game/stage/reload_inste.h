// The holder of the retry interstitial, on the object "InsteReload": one
// for the whole run of the app, kept alive across scene loads like the
// keep-alive objects (a later copy removes its own object). It prepares the
// advert when its scene first starts and again on request, and shows it
// with the stage music paused; the music comes back when the advert has
// closed, or at once when there was nothing to show.
#pragma once

#include <string>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/content/field_value.h"
#include "engine/services/ads/ads.h"
#include "game/core/dont_dest.h"
#include "game/services/ad_slot.h"
#include "game/services/ad_unit_ids.h"

namespace game {

class ReloadInste : public KeepAlive<ReloadInste> {
public:
    static void describe(engine::ClassBuilder<ReloadInste>& d);

    // The class-wide `instance` is KeepAlive's: ReloadInste::instance(world).
    AdSlot interstitial{engine::AdFormat::Interstitial};
    std::vector<engine::BoundCall> OnClosedAd;
    std::string adUnitId = ad_units::RetryInterstitial;

    ReloadInste();

    void onSceneStart() override;

    void RequestInterstitial();
    void Reloading();
    void GameOverR();
    void RestartBGM();
    void HandleOnAdLoaded(const engine::AdEvent& args);
    void HandleOnAdFailedToLoad(const engine::AdEvent& args);
    void HandleOnAdClosed(const engine::AdEvent& args);

private:
    void afterAdvert();
    void showHuntingStartPanel();
};

}  // namespace game
