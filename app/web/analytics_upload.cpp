#include "app/web/analytics_upload.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "app/sim/state_hash.h"
#include "app/web/browser.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "engine/services/analytics/upload_address.h"
#include "game/game_world.h"

namespace {

EM_JS(char*, pawdo_analytics_address, (), {
    var url = (typeof pawdoAnalytics == 'object' && pawdoAnalytics.address()) || "";
    var size = lengthBytesUTF8(url) + 1;
    var text = _malloc(size);
    stringToUTF8(url, text, size);
    return text;
});

EM_JS(void, pawdo_analytics_add, (const char* line), {
    if (typeof pawdoAnalytics == 'object') pawdoAnalytics.add(UTF8ToString(line));
});

}  // namespace

namespace web {

std::string analyticsAddress() {
    const std::unique_ptr<char, decltype(&std::free)> text(pawdo_analytics_address(), std::free);
    const std::string url = text ? text.get() : "";
    // The page checks it too; the game takes only what it would take itself.
    return engine::uploadAddressProblem(url).empty() ? url : "";
}

void connectAnalyticsUpload(engine::World& world) {
    engine::setAnalyticsApp(world, {std::string(game::appVersion()), sim::hashText(sim::contentHash(kContentDir)),
                                    "browser"});
    const std::string url = analyticsAddress();
    if (url.empty()) return;
    world.addService<engine::UploadTarget>(std::make_unique<engine::UploadTarget>(engine::UploadTarget{url}));
    if (auto* lines = dynamic_cast<engine::JsonLinesAnalytics*>(world.service<engine::Analytics>()))
        lines->onLineWritten([](const std::string& line) { pawdo_analytics_add(line.c_str()); });
}

}  // namespace web
