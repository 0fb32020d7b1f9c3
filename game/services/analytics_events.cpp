/*
 * Builds numbered event names and passes names on to the world's analytics service.
 */
#include "game/services/analytics_events.h"

#include <cassert>

#include "engine/services/analytics/analytics.h"

namespace game::events {

// A negative number keeps its sign: "Start" and -1 make Start-1.
std::string withNumber(std::string_view prefix, std::int32_t number) {
    std::string name(prefix);
    name += std::to_string(number);
    return name;
}

void log(engine::World& world, std::string_view name) {
    engine::Analytics* analytics = world.service<engine::Analytics>();
    assert(analytics && "the world has an analytics service");
    if (analytics) analytics->logEvent(name);
}

}  // namespace game::events
