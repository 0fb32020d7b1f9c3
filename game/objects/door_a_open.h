// A door that opens when anything enters a trigger volume on its object:
// sets the trigger "DoorATrigger" of the animator on the same object, whose
// opening clip moves the door out of the way.
#pragma once

#include "engine/scene/component.h"

namespace game {

class DoorAOpen : public engine::Component {
public:
    void onTriggerEntered(engine::Collider& other) override;
};

}  // namespace game
