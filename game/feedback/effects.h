// The game's particle effects by name: what each burst looks like (colours,
// counts, speeds), defined into the world's particle system when the game
// world is made. Components ask for them by these names.
#pragma once

#include <string_view>

namespace engine {
class ParticleSystem;
}

namespace game::effects {

inline constexpr std::string_view CoinSparkle = "coin-sparkle";
inline constexpr std::string_view TowerDust = "tower-dust";
inline constexpr std::string_view TowerDebris = "tower-debris";
inline constexpr std::string_view JumpDust = "jump-dust";
inline constexpr std::string_view RestSparkle = "rest-sparkle";
inline constexpr std::string_view RestGlow = "rest-glow";
inline constexpr std::string_view GoalConfetti = "goal-confetti";
inline constexpr std::string_view WolfConfetti = "wolf-confetti";

void defineEffects(engine::ParticleSystem& particles);

}  // namespace game::effects
