/*
 * Adds two components to the registry, pairing names with member pointers; the compiler checks the
 * pointers but not the spelling of the names.
 */
#include "game/services/register_services.h"

#include "game/services/ads_generate.h"
#include "game/services/review_texts.h"

namespace game {

void registerServicesClasses(engine::ComponentRegistry& registry) {
    registry.add<AdsGenerate>("AdsGenerate");
    registry.add<ReviewTexts>("ReviewTexts")
        .field("LikeT", &ReviewTexts::LikeT)
        .field("YesT", &ReviewTexts::YesT)
        .field("NoT", &ReviewTexts::NoT);
}

}  // namespace game
