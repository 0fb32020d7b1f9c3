// The reason under FAILED on the stage's failed card (the text "FailReason"):
// out of stamina, or the hazard that took the last point, in the device
// language.
#pragma once

#include <string_view>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

struct FailWording {
    std::string_view english;
    std::string_view japanese;
};

// The wording for a hazard of this kind ("" for running out of stamina);
// an unknown kind reads as running out of stamina.
FailWording failWording(std::string_view hazardKind);

// The kind of the Hazard on the volume or on an object above it, "" for none.
std::string_view hazardKindOf(const engine::SceneObject* volume);

// Writes the reason into "FailReason" when the scene has it.
void showFailReason(engine::World& world, const engine::SceneObject* finalBlow);

}  // namespace game
