// What a damage volume is, for the failed card's reason when it takes the
// wolf's last stamina point: "fire", "spikes" or "poison".
#pragma once

#include <string>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class Hazard : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Hazard>& d);

    std::string kind;
};

}  // namespace game
