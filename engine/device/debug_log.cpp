#include "engine/device/debug_log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void DebugLog::write(std::string_view line) {
    lines_.emplace_back(line);
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    const std::string written = lines_.back();  // a listener may write lines of its own
    listeners_.notify(written);
}

Subscription DebugLog::listen(const Listener& listener) {
    const std::vector<std::string> earlier = lines_;  // the listener may write lines of its own
    for (const std::string& line : earlier) listener(line);
    return listeners_.add(listener);
}

bool DebugLog::contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::size_t DebugLog::count(std::string_view line) const {
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace engine
