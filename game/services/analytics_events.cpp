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

namespace {

struct NumberedName {
    std::string_view prefix;
    std::string_view field;
};

// Names whose number is a stage's or a hunting stage's.
constexpr NumberedName kPlaceNames[] = {
    {"Start", "stage"},          {"Fail", "stage"},         {"Clear", "stage"},  {"Skip", "stage"},
    {"StartWatchSkip", "stage"}, {"StartWatchSP", "stage"}, {"StartH", "hunt"},  {"FailH", "hunt"},
    {"ClearH", "hunt"},
};

std::optional<std::int32_t> decimal(std::string_view digits) {
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    std::int32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<engine::EventNumber> numberOf(std::string_view name) {
    for (const NumberedName& numbered : kPlaceNames) {
        if (name.substr(0, numbered.prefix.size()) != numbered.prefix) continue;
        if (std::optional<std::int32_t> value = decimal(name.substr(numbered.prefix.size())))
            return engine::EventNumber{numbered.field, *value};
    }
    return std::nullopt;
}

void log(engine::World& world, std::string_view name) {
    engine::Analytics* analytics = world.service<engine::Analytics>();
    assert(analytics && "the world has an analytics service");
    if (!analytics) return;
    if (std::optional<engine::EventNumber> number = numberOf(name)) analytics->logEvent(name, *number);
    else analytics->logEvent(name);
}

}  // namespace game::events
