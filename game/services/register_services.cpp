#include "game/services/register_services.h"

#include "game/services/ads_generate.h"
#include "game/services/analytics_upload_text.h"

namespace game {

void registerServicesClasses(engine::ComponentRegistry& registry) {
    registry.add<AdsGenerate>("AdsGenerate");
    registry.add<AnalyticsUploadText>("AnalyticsUploadText");
}

}  // namespace game
