// The analytics service as the game sees it: events are names only, logged
// fire and forget on the main thread, at any time (also before the service
// has finished starting). Nothing comes back.
#pragma once

#include <string_view>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(std::string_view name) = 0;
};

}  // namespace engine
