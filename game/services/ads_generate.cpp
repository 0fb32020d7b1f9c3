/*
 * Looks the advertising service up at scene start and initialises it for this object; with asserts
 * off, a missing service is skipped.
 */
#include "game/services/ads_generate.h"

#include <cassert>

#include "engine/services/ads/ads.h"
#include "engine/world/world.h"

namespace game {

void AdsGenerate::onSceneStart() {
    engine::AdService* ads = world().service<engine::AdService>();
    assert(ads && "the world has no advertising service");
    if (ads) ads->initialise(object().ref(), [] {});
}

}  // namespace game
