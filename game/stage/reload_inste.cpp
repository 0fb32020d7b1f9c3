#include "game/stage/reload_inste.h"

#include <optional>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"

namespace game {

void ReloadInste::describe(engine::ClassBuilder<ReloadInste>& d) {
    d.field("adUnitId", &ReloadInste::adUnitId)
        .field("OnClosedAd", &ReloadInste::OnClosedAd)
        .operation("RequestInterstitial", &ReloadInste::RequestInterstitial)
        .operation("Reloading", &ReloadInste::Reloading)
        .operation("GameOverR", &ReloadInste::GameOverR)
        .operation("RestartBGM", &ReloadInste::RestartBGM);
}

ReloadInste::ReloadInste() {
    interstitial.bind(*this, adUnitId,
                      {.loaded = [this](const engine::AdEvent& e) { HandleOnAdLoaded(e); },
                       .failedToLoad = [this](const engine::AdEvent& e) { HandleOnAdFailedToLoad(e); },
                       .closed = [this](const engine::AdEvent& e) { HandleOnAdClosed(e); }});
}

// Kept alive, it starts once per run of the app.
void ReloadInste::onSceneStart() { RequestInterstitial(); }

// A new request replaces the advert in the slot.
void ReloadInste::RequestInterstitial() { interstitial.request(); }

void ReloadInste::Reloading() { RequestInterstitial(); }

// The stage music is paused for the advert. When the advert is not ready,
// or does not begin to show, no closed handler will ever run to resume it,
// so the steps that follow a closed advert run at once instead.
void ReloadInste::GameOverR() {
    if (BGMManager* sound = findBGMManager(world())) sound->PauseBGM1();
    else world().log().write("ReloadInste: no sound manager \"BGMManager\" to pause the stage music");
    if (interstitial.showIfLoaded()) return;
    world().log().write("ReloadInste: the retry interstitial was not ready; nothing shown");
    afterAdvert();
}

void ReloadInste::RestartBGM() {
    if (BGMManager* sound = findBGMManager(world())) sound->UnPauseBGM1();
    else world().log().write("ReloadInste: no sound manager \"BGMManager\" to resume the stage music");
}

void ReloadInste::HandleOnAdLoaded(const engine::AdEvent&) { interstitial.loadedSteps(); }

void ReloadInste::HandleOnAdFailedToLoad(const engine::AdEvent&) { interstitial.failedToLoadSteps(); }

void ReloadInste::HandleOnAdClosed(const engine::AdEvent&) {
    interstitial.closedSteps(OnClosedAd);
    afterAdvert();
}

// The music comes back, and in hunting mode the start panel hidden for the
// advert; a normal stage has no hunting controller, which the line "Fr" marks.
void ReloadInste::afterAdvert() {
    RestartBGM();
    showHuntingStartPanel();
}

// Called through the registry, so the stage code needs no part of hunting mode.
void ReloadInste::showHuntingStartPanel() {
    engine::SceneObject* wolf = world().find("Wolf");
    const engine::ComponentClass* hunting = world().registry().find("HauntingController");
    if (wolf && hunting) {
        for (const auto& component : wolf->components())
            if (component->componentClass() == hunting &&
                engine::ComponentRegistry::call(*component, "StartPanelDis", std::nullopt))
                return;
    }
    world().log().write("Fr");
}

}  // namespace game
