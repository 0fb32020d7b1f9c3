#include "game/stage/register_stage.h"

#include "game/stage/controller.h"
#include "game/stage/hazard.h"
#include "game/stage/instage_destroy.h"
#include "game/stage/instage_skin.h"
#include "game/stage/non_broken_mess.h"
#include "game/stage/reload_inste.h"
#include "game/stage/tower_break.h"
#include "game/stage/wolf_look.h"

namespace game {

namespace {

// Scene fields: the turning rate, the four tutorial objects, the unit ids
// and the listeners of the four closed events. Everything else the
// controller finds or sets itself when its scene starts.
void registerController(engine::ComponentRegistry& registry) {
    registry.add<Controller>("Controller")
        .field("rotateSpeed", &Controller::rotateSpeed)
        .field("JPTuto", &Controller::JPTuto)
        .field("JPMark", &Controller::JPMark)
        .field("ENTuto", &Controller::ENTuto)
        .field("ENMark", &Controller::ENMark)
        .field("adUnitId", &Controller::adUnitId)
        .field("OnClosedAd", &Controller::OnClosedAd)
        .field("adUnitIdSkip", &Controller::adUnitIdSkip)
        .field("OnClosedAdSkip", &Controller::OnClosedAdSkip)
        .field("adUnitIdCoin", &Controller::adUnitIdCoin)
        .field("OnClosedAdCoin", &Controller::OnClosedAdCoin)
        .field("adUnitIdSP", &Controller::adUnitIdSP)
        .field("OnClosedAdSP", &Controller::OnClosedAdSP)
        .operation("GameOver", &Controller::GameOver)
        .operation("BreakTower", &Controller::BreakTower)
        .operation("GetInStage", &Controller::GetInStage)
        .operation("OnClickNext", &Controller::OnClickNext)
        .operation("OnClickReload", &Controller::OnClickReload)
        .operation("Skip", &Controller::Skip)
        .operation("CoinBye", &Controller::CoinBye)
        .operation("SpecialOffer", &Controller::SpecialOffer)
        .operation("SPCancel", &Controller::SPCancel)
        .operation("Yes", &Controller::Yes)
        .operation("No", &Controller::No)
        .operation("RequestReview", &Controller::RequestReview)
        .operation("RequestInterstitial", &Controller::RequestInterstitial)
        .operation("requestRewaSkip", &Controller::requestRewaSkip)
        .operation("requestRewaCoin", &Controller::requestRewaCoin)
        .operation("requestRewaSP", &Controller::requestRewaSP)
        .startOrder(Controller::kStartOrder);
}

}  // namespace

void registerStageClasses(engine::ComponentRegistry& registry) {
    registerController(registry);
    registry.add<ReloadInste>("ReloadInste")
        .field("adUnitId", &ReloadInste::adUnitId)
        .field("OnClosedAd", &ReloadInste::OnClosedAd)
        .operation("RequestInterstitial", &ReloadInste::RequestInterstitial)
        .operation("Reloading", &ReloadInste::Reloading)
        .operation("GameOverR", &ReloadInste::GameOverR)
        .operation("RestartBGM", &ReloadInste::RestartBGM);
    registry.add<TowerBreak>("TowerBreak");
    registry.add<Hazard>("Hazard").field("kind", &Hazard::kind);
    registry.add<NonBrokenMess>("NonBrokenMess");
    registry.add<InstageDestroy>("InstageDestroy");
    registry.add<InstageSkin>("InstageSkin").field("k", &InstageSkin::k);
    registry.add<WolfLook>("WolfLook");
}

}  // namespace game
