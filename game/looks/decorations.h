// The wolves' decorations as the wolf screen places them: each one is a
// scene object of its own under the displayed wolf "Wolf" (whose animator
// poses everything below it), shown and hidden by the screen as the player
// scrolls. Each carries a Mesh naming one of the models below, with the
// decoration's number among its kind as the mesh's look. The object sits at
// the wolf's origin (local position 0, no rotation, scale 1) and its Mesh
// box is the wolf mesh's box (center 0, size 1), so a decoration fits itself
// to the wolf as the wolf model fits that box: the armour on the right
// foreleg follows the wolf's pose, the rings circle the body, the balls and
// fireballs orbit by the world's seconds, the magic circles lie on the ground
// under the paws.
//
// | object                     | model          | look    | wolf |
// |----------------------------|----------------|---------|------|
// | "ArmR"                     | "armour"       | 0       | 4    |
// | "Rock"                     | "rock"         | 0       | 5    |
// | "ring1", "ring2"           | "ring"         | 0, 1    | 6    |
// | "WhiteBall1".."WhiteBall4" | "white-ball"   | 0 .. 3  | 7    |
// | "Magic8"                   | "magic-circle" | 0       | 7    |
// | "FireBall1", "FireBall2"   | "fireball"     | 0, 1    | 8    |
// | "Magic9"                   | "magic-circle" | 1       | 8    |
//
// Until a model is registered its mesh draws as its placed shape.
#pragma once

#include <string_view>

namespace game::decorations {

inline constexpr std::string_view Armour = "armour";
inline constexpr std::string_view Rock = "rock";
inline constexpr std::string_view Ring = "ring";
inline constexpr std::string_view WhiteBall = "white-ball";
inline constexpr std::string_view MagicCircle = "magic-circle";
inline constexpr std::string_view Fireball = "fireball";

}  // namespace game::decorations
