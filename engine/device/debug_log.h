// The debug log: lines the game writes for developers, never shown to the
// player. Every line goes to the buffer (tests read it), to stderr when
// echoing is on, and to the listeners (pawdo-sim prints them as JSON).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DebugLog {
public:
    using Listener = std::function<void(const std::string& line)>;

    void write(std::string_view line);

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const;
    std::size_t count(std::string_view line) const;
    void clear() { lines_.clear(); }

    void setEchoToStderr(bool on) { echo_ = on; }
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

private:
    std::vector<std::string> lines_;
    std::vector<Listener> listeners_;
    bool echo_ = false;
};

}  // namespace engine
