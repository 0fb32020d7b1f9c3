// The stage screen's stamina display, the same for every player
// controller: the number "StaminaM" and the ring "Sring" beside it, which
// always change colour together, and the ring's side. Each step takes the
// parts the controller found; a missing part is left out (the controller
// tells about it in its own way).
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/math.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace game {

// Below this many points a drained stamina shows in the warning colour;
// only above it does leaving a damage volume bring the normal colour back,
// so at exactly this many the warning colour stays.
inline constexpr std::int32_t kLowStamina = 50;

// The ring's side normally and while hurt (canvas units).
inline constexpr float kRingSide = 320;
inline constexpr float kHurtRingSide = 400;

// Stamina as the number shows it: hurt past the end it reads "0".
std::string staminaText(std::int32_t hp);

void showStaminaText(engine::UiText* number, const std::string& text);
void showStamina(engine::UiText* number, std::int32_t hp);
void setStaminaColour(engine::UiText* number, engine::UiImage* ring, const engine::Colour& colour);
// False when there is no ring or the ring has no rect.
bool setRingSide(const engine::UiImage* ring, float side);

// A point drained by running: the new number, and the warning colour once
// the stamina is low.
void showDrainedStamina(engine::UiText* number, engine::UiImage* ring, std::int32_t hp);
// Hurt by a damage volume: the warning colour and the larger ring.
bool showHurt(engine::UiText* number, engine::UiImage* ring);
// Out of a damage volume: the normal colour when the stamina is above the
// low mark, and the ring back to its normal side in every case.
bool showOutOfDamage(engine::UiText* number, engine::UiImage* ring, std::int32_t hp);

}  // namespace game
