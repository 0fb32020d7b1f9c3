/*
 * Writes stamina to the number and the ring through pointers that may be null, each tested before
 * use. Small steps set the text, the colour or the ring's side; showDrainedStamina, showHurt and
 * showOutOfDamage combine them for running, being hurt and leaving the damage.
 */
#include "game/stage/stamina_display.h"

#include "engine/ui/ui_rect.h"
#include "game/stage/stage_colours.h"

namespace game {

std::string staminaText(std::int32_t hp) { return hp <= 0 ? "0" : std::to_string(hp); }

void showStaminaText(engine::UiText* number, const std::string& text) {
    if (number) number->text = text;
}

void showStamina(engine::UiText* number, std::int32_t hp) { showStaminaText(number, staminaText(hp)); }

void setStaminaColour(engine::UiText* number, engine::UiImage* ring, const engine::Colour& colour) {
    if (number) number->colour = colour;
    if (ring) ring->colour = colour;
}

bool setRingSide(const engine::UiImage* ring, float side) {
    auto* rect = ring ? ring->object().getComponent<engine::UiRect>() : nullptr;
    // A false result concerns the side alone: showHurt and showOutOfDamage have dealt with the
    // colour before calling this.
    if (!rect) return false;
    rect->size = engine::Vec2(side, side);
    return true;
}

void showDrainedStamina(engine::UiText* number, engine::UiImage* ring, std::int32_t hp) {
    showStamina(number, hp);
    // Going from 50 to 49 turns the colour; this step never turns it back.
    if (hp < kLowStamina) setStaminaColour(number, ring, stage_colours::Warning);
}

bool showHurt(engine::UiText* number, engine::UiImage* ring) {
    setStaminaColour(number, ring, stage_colours::Warning);
    return setRingSide(ring, kHurtRingSide);
}

bool showOutOfDamage(engine::UiText* number, engine::UiImage* ring, std::int32_t hp) {
    if (hp > kLowStamina) setStaminaColour(number, ring, stage_colours::Normal);
    return setRingSide(ring, kRingSide);
}

}  // namespace game
