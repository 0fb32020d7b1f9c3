// The analytics service as the game sees it: events are names, logged
// fire and forget on the main thread, at any time (also before the service
// has finished starting). Nothing comes back. A name that carries a stage's
// number may say so, for the line's envelope (event_envelope.h).
#pragma once

#include <string_view>

#include "engine/services/analytics/event_envelope.h"

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(std::string_view name) = 0;
    // The same event, with the number its name carries; a service that
    // keeps no envelope logs the name alone.
    virtual void logEvent(std::string_view name, const EventNumber& number) {
        (void)number;
        logEvent(name);
    }
};

}  // namespace engine
