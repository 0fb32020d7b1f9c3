// The desktop game's analytics upload: off unless the environment variable
// PAWDO_ANALYTICS_URL names an address (https://, or http:// to 127.0.0.1
// or localhost). With one, the world holds it as its UploadTarget (the
// privacy page names it) and a worker uploads the data folder's lines.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/analytics/analytics_uploader.h"
#include "engine/world/world.h"

namespace desktop {

inline constexpr const char* kAnalyticsUrlVariable = "PAWDO_ANALYTICS_URL";

// The configured address, "" when none is set or it is refused (`problem`
// then says why, naming the variable).
std::string analyticsUploadUrl(std::string& problem);

// Tells `world` where its lines go, before its first scene starts; nothing
// when `url` is "".
void announceAnalyticsUpload(engine::World& world, const std::string& url);

// The uploader for `dataDir`, or none when `url` is "".
std::unique_ptr<engine::AnalyticsUploader> startAnalyticsUpload(const std::filesystem::path& dataDir,
                                                                const std::string& url);

}  // namespace desktop
