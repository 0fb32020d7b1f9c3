// The autopilot's hand: the decided stick given late and turned a little,
// as a simulated player's skill says. The random numbers come from the
// handling's seed alone, so a player plays the same way every run.
#include <cmath>

#include "app/sim/autopilot.h"

namespace sim {

namespace {

// A fresh turn of the hand this often.
constexpr std::int64_t kTurnSteps = 12;

// A number in [-1, 1] from the generator's raw output (the same on every library).
float unitNoise(std::mt19937& noise) { return static_cast<float>(noise()) / 2147483647.5f - 1.0f; }

}  // namespace

void Autopilot::setHandling(const Handling& handling) {
    handling_ = handling;
    noise_.seed(handling.seed);
    lateSticks_.clear();
    turn_ = 0.0f;
}

engine::Vec2 Autopilot::byHand(engine::Vec2 decided) {
    // Hurt, the hand jerks away at once: a late hand that kept to a damage
    // volume's edge would swing in and out of it until the stamina ran out.
    const auto lateBy = static_cast<std::size_t>(handling_.reactionSteps);
    if (hurtSteps_ > 0) lateSticks_.assign(lateBy, decided);
    lateSticks_.push_back(decided);
    if (lateSticks_.size() <= lateBy) return engine::Vec2(0.0f);  // not yet moving at the start
    const engine::Vec2 late = lateSticks_.front();
    lateSticks_.pop_front();
    if (handling_.noiseDegrees <= 0.0f) return late;
    if (step_ % kTurnSteps == 0) turn_ = handling_.noiseDegrees * unitNoise(noise_);
    const float r = turn_ * 3.14159265f / 180.0f;
    return {late.x * std::cos(r) - late.y * std::sin(r), late.x * std::sin(r) + late.y * std::cos(r)};
}

}  // namespace sim
