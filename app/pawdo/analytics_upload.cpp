#include "app/pawdo/analytics_upload.h"

#include <cstdlib>

#include "app/pawdo/curl_poster.h"
#include "engine/services/analytics/upload_address.h"

namespace desktop {

std::string analyticsUploadUrl(std::string& problem) {
    const char* set = std::getenv(kAnalyticsUrlVariable);
    if (!set || !*set) return {};
    const std::string url = set;
    const std::string refused = engine::uploadAddressProblem(url);
    if (refused.empty()) return url;
    problem = std::string(kAnalyticsUrlVariable) + ": " + refused + "; analytics are not uploaded";
    return {};
}

void announceAnalyticsUpload(engine::World& world, const std::string& url) {
    if (!url.empty()) world.addService<engine::UploadTarget>(std::make_unique<engine::UploadTarget>(engine::UploadTarget{url}));
}

std::unique_ptr<engine::AnalyticsUploader> startAnalyticsUpload(const std::filesystem::path& dataDir,
                                                                const std::string& url) {
    if (url.empty()) return nullptr;
    engine::UploadSettings settings;
    settings.url = url;
    return std::make_unique<engine::AnalyticsUploader>(dataDir, settings, std::make_unique<CurlPoster>());
}

}  // namespace desktop
