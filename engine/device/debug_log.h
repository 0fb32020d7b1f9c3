// The debug log: lines the game writes for developers, never shown to the
// player. Every line goes to the buffer (tests read it), to stderr when
// echoing is on, and to the listeners (pawdo-sim prints them as JSON).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listeners.h"

namespace engine {

class DebugLog {
public:
    using Listener = Listeners<std::string>::Listener;

    void write(std::string_view line);

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const;
    std::size_t count(std::string_view line) const;
    void clear() { lines_.clear(); }

    void setEchoToStderr(bool on) { echo_ = on; }
    // The listener is given every line already in the buffer first, so lines
    // written while the world was being built reach it too; it is called
    // while the subscription lives.
    [[nodiscard]] Subscription listen(const Listener& listener);

private:
    std::vector<std::string> lines_;
    Listeners<std::string> listeners_;
    bool echo_ = false;
};

}  // namespace engine
