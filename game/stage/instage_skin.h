// A wolf to be found in a stage, standing for wolf `k`: a wolf the player
// already owns is not there to be found.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class InstageSkin : public engine::Component {
public:
    static void describe(engine::ClassBuilder<InstageSkin>& d);

    std::int32_t k = 0;  // the wolf it stands for, set where the stage is built

    void onSceneStart() override;
};

}  // namespace game
