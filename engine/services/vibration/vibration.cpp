#include "engine/services/vibration/vibration.h"

#include <numeric>

#include "engine/world/world.h"

namespace engine {

int VibrationPattern::totalMilliseconds() const { return std::accumulate(milliseconds.begin(), milliseconds.end(), 0); }

void Vibration::vibrate(const VibrationPattern& pattern) {
    ++counts_[pattern.name];
    ++total_;
    listeners_.notify(pattern);
    if (output_) output_->play(pattern);
}

int Vibration::count(std::string_view name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

Vibration& installVibration(World& world) { return world.addService<Vibration>(std::make_unique<Vibration>()); }

}  // namespace engine
