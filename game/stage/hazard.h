// What a damage volume is, for the failed card's reason when it takes the
// wolf's last stamina point: "fire", "spikes" or "poison".
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

class Hazard : public engine::Component {
public:
    std::string kind;
};

}  // namespace game
