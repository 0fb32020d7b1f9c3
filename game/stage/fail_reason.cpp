#include "game/stage/fail_reason.h"

#include <array>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/stage/hazard.h"
#include "game/stage/language_labels.h"

namespace game {

namespace {

constexpr FailWording kOutOfStamina{"Out of stamina", "スタミナ切れ"};

struct HazardWording {
    std::string_view kind;
    FailWording wording;
};

constexpr std::array<HazardWording, 3> kHazards{{
    {"fire", {"Burned by the fire", "炎にやられた"}},
    {"spikes", {"Hurt by the spikes", "トゲにやられた"}},
    {"poison", {"Caught in the poison", "毒の沼にやられた"}},
}};

}  // namespace

FailWording failWording(std::string_view hazardKind) {
    for (const HazardWording& hazard : kHazards)
        if (hazard.kind == hazardKind) return hazard.wording;
    return kOutOfStamina;
}

std::string_view hazardKindOf(const engine::SceneObject* volume) {
    for (const engine::SceneObject* o = volume; o; o = o->parent())
        if (const Hazard* hazard = o->getComponent<Hazard>()) return hazard->kind;
    return {};
}

void showFailReason(engine::World& world, const engine::SceneObject* finalBlow) {
    engine::SceneObject* holder = world.findIncludingHidden("FailReason");
    engine::UiText* text = holder ? holder->getComponent<engine::UiText>() : nullptr;
    if (!text) return;
    const std::string_view kind = hazardKindOf(finalBlow);
    if (!kind.empty() && failWording(kind).english == kOutOfStamina.english)
        world.log().write("FailReason: no wording for the hazard \"" + std::string(kind) + "\"");
    const FailWording wording = failWording(kind);
    if (deviceIsJapanese(world)) {
        text->font = std::string(engine::kBuiltInFont);
        text->text = wording.japanese;
    } else {
        text->text = wording.english;
    }
}

}  // namespace game
