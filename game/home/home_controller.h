// The home screen's way to its other screens. For now the STAGES button
// only: it opens mission select.
#pragma once

#include "engine/scene/component.h"

namespace game {

class HomeController : public engine::Component {
public:
    void OnClickStage();
};

}  // namespace game
