// The events logged in one run of the app, in order, kept in memory for
// tests. Installed alone it is the analytics service of a test world; the
// desktop adapter keeps one too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/analytics/analytics.h"

namespace engine {

class AnalyticsRecord final : public Analytics {
public:
    using Analytics::logEvent;
    void logEvent(std::string_view name) override { events_.emplace_back(name); }

    const std::vector<std::string>& events() const { return events_; }
    bool contains(std::string_view name) const;
    std::size_t count(std::string_view name) const;
    void clear() { events_.clear(); }

private:
    std::vector<std::string> events_;
};

}  // namespace engine
