// The touch volume of a wolf to be found in a stage (the wolf is the
// volume's parent): when the player's wolf touches it the find is saved
// for good and the found wolf leaves the stage.
#pragma once

#include "engine/scene/component.h"

namespace game {

class InstageDestroy : public engine::Component {
public:
    void onTriggerEntered(engine::Collider& other) override;
};

}  // namespace game
