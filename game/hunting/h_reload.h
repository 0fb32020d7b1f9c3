// A button target that reloads the hunting scene, writing and logging
// nothing (the results panel's Retry is the hunting controller's).
#pragma once

#include "engine/scene/component.h"

namespace game {

class HReload : public engine::Component {
public:
    void OnClickReload();
};

}  // namespace game
