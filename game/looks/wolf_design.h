// What makes one of the nine wolves itself: its coat (colours), its build
// (proportions, ears, tail) and its markings. Each wolf is one file in
// game/looks/wolves/ returning its design; wolf_designs.cpp lists them in
// wolf order. The decorations some wolves wear are drawn on the wolf's rig
// (decorations.h says which object and model each is).
#pragma once

#include <array>
#include <cstdint>

#include "game/looks/wolf_coats.h"

namespace game {

enum class EarShape {
    Pointed,  // upright triangles
    Tall,     // long and narrow, like a jackal's
    Round,    // short rounded ears of a snow or plush wolf
    Wide,     // broad, set low and turned out, like a fox's
};

enum class TailShape {
    Brush,   // hangs in a full brush
    Slim,    // long and thin
    Curled,  // carried up over the back
    Plume,   // a big fan of fur held high
};

// Proportions are factors on the grey wolf's (1 each).
struct WolfBuild {
    float bulk = 1;     // girth of body and chest
    float length = 1;   // body length
    float legs = 1;     // leg length
    float head = 1;     // head size
    float snout = 1;    // snout length
    float ruff = 1;     // the light fur under the throat
    float ears = 1;     // ear size
    float tail = 1;     // tail size
    EarShape earShape = EarShape::Pointed;
    TailShape tailShape = TailShape::Brush;
};

// Patterns laid over the coat, each in one of the coat's tones.
struct WolfMarkings {
    bool mask = false;        // dark fur round the eyes and over the brow
    bool socks = false;       // lower legs and paws in the light tone
    bool darkLegs = false;    // lower legs and paws in the dark tone (a fox's stockings)
    bool saddle = false;      // a dark saddle over the back
    bool stripes = false;     // dark bands across the back and flanks
    bool spots = false;       // light spots along the flanks and back, like stars
    bool blaze = false;       // a light stripe from the brow down the nose
    bool lightTailTip = false;  // the tail tip light instead of dark
    bool eyeGlow = false;     // eyes that shine (drawn unlit)
};

enum class Decoration { None, Armour, Rock, Ring, WhiteBall, MagicCircle, Fireball };

// One decoration a wolf wears, `look` its number among its kind (ring 0 and
// ring 1 circle differently, each white ball has its place in the orbit).
struct WornDecoration {
    Decoration kind = Decoration::None;
    std::int32_t look = 0;
};

// How finely the wolf is drawn: in full, or as one of a pack seen small
// (coarser forms, and no eyes, cheeks or ear insides).
enum class WolfDetail { Full, Pack };

struct WolfDesign {
    WolfDetail detail = WolfDetail::Full;
    WolfCoat coat;
    WolfBuild build;
    WolfMarkings markings;
    std::array<WornDecoration, 5> decorations{};  // unused entries are None
};

// How many designs there are (nine: one per wolf).
int wolfDesignCount();
// The design of wolf `look` (0 to 8); a look outside that range wears wolf 0's.
const WolfDesign& wolfDesign(std::int32_t look);

// The nine wolves, one file each in game/looks/wolves/.
WolfDesign greyWolf();      // 0
WolfDesign tundraWolf();    // 1
WolfDesign orugaronWolf();  // 2
WolfDesign timberWolf();    // 3
WolfDesign emberWolf();     // 4: wears armour on its right foreleg
WolfDesign goldenWolf();    // 5: carries the rock
WolfDesign nightWolf();     // 6: circled by two rings
WolfDesign blossomWolf();   // 7: white balls orbit it over a magic circle
WolfDesign spiritWolf();    // 8: fireballs orbit it over a magic circle

}  // namespace game
