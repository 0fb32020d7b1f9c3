/*
 * Linear searches over the events in memory, comparing whole names exactly; a name logged twice
 * counts as two.
 */
#include "engine/services/analytics/analytics_record.h"

#include <algorithm>

namespace engine {

bool AnalyticsRecord::contains(std::string_view name) const {
    return std::find(events_.begin(), events_.end(), name) != events_.end();
}

std::size_t AnalyticsRecord::count(std::string_view name) const {
    return static_cast<std::size_t>(std::count(events_.begin(), events_.end(), name));
}

}  // namespace engine
