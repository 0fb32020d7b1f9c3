// A button target that reloads the hunting scene, writing and logging
// nothing (the results panel's Retry is the hunting controller's).
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class HReload : public engine::Component {
public:
    static void describe(engine::ClassBuilder<HReload>& d);

    void OnClickReload();
};

}  // namespace game
