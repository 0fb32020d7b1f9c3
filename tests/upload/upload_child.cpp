// A run of the game that uploads its analytics: `upload_child DATA_DIR URL
// FIRST COUNT` logs the events Start<FIRST> .. one a tick, then waits until
// every line of the data folder has been acknowledged and exits 0 (3 when
// that takes over 30 seconds). The upload test kills it along the way.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/pawdo/curl_poster.h"
#include "engine/services/analytics/analytics_uploader.h"
#include "game/game_world.h"
#include "game/services/analytics_events.h"

namespace {

bool allAcknowledged(const std::filesystem::path& dataDir) {
    std::ifstream mark(dataDir / engine::kUploadMarkName);
    if (!mark) return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(dataDir / "analytics.jsonl", error);
    try {
        return !error && nlohmann::json::parse(mark).at("offset").get<std::uintmax_t>() == size;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const std::filesystem::path dataDir = argv[1];
    const int first = std::atoi(argv[3]);
    const int count = std::atoi(argv[4]);
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir, 1, engine::Language::English});
    engine::UploadSettings settings;
    settings.url = argv[2];
    settings.poll = std::chrono::milliseconds(20);
    settings.firstRetry = std::chrono::milliseconds(20);
    settings.batchLines = 4;
    engine::AnalyticsUploader upload(dataDir, settings, std::make_unique<desktop::CurlPoster>());
    for (int i = first; i < first + count; ++i) {
        game::events::log(*world, game::events::start(i));
        world->tick(0.02f);
        upload.poke();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (int wait = 0; wait < 3000; ++wait) {
        if (allAcknowledged(dataDir)) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 3;
}
