// Short buzzes of the device at the moments a player should feel. The game
// asks for a pattern; the platform's output (a phone's vibration motor, a
// game controller's rumble) plays it. With no output (headless runs, tests)
// nothing is felt, but every request is still counted by name and heard by
// the listeners, so tools and playtests see the vibrations a phone would play.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listeners.h"

namespace engine {

class World;

// `milliseconds` alternate on, off, on, ... as phones take them; `name` is
// the caller's word for the moment, for the tools that list vibrations.
struct VibrationPattern {
    std::string name;
    std::vector<int> milliseconds;

    int totalMilliseconds() const;
};

// Where a pattern is felt: the platform's adapter.
class VibrationOutput {
public:
    virtual ~VibrationOutput() = default;
    virtual void play(const VibrationPattern& pattern) = 0;
};

class Vibration {
public:
    // Counted, heard by every listener, then played by the output when there is one.
    void vibrate(const VibrationPattern& pattern);
    // How many patterns of that name were asked for since the service was made.
    int count(std::string_view name) const;
    int total() const { return total_; }
    // Replaces the output (none: nothing is felt).
    void setOutput(std::unique_ptr<VibrationOutput> output) { output_ = std::move(output); }
    bool hasOutput() const { return output_ != nullptr; }
    [[nodiscard]] Subscription listen(std::function<void(const VibrationPattern&)> listener) {
        return listeners_.add(std::move(listener));
    }

private:
    std::unique_ptr<VibrationOutput> output_;
    Listeners<VibrationPattern> listeners_;
    std::map<std::string, int, std::less<>> counts_;  // as many entries as the game has moments
    int total_ = 0;
};

// Installs the world's vibration service, with no output.
Vibration& installVibration(World& world);

}  // namespace engine
