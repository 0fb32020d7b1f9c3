// Starts the advertising service whenever its scene starts, with a
// completion callback that does nothing: the ad slots request adverts
// without waiting for it.
#pragma once

#include "engine/scene/component.h"

namespace game {

class AdsGenerate : public engine::Component {
public:
    void onSceneStart() override;
};

}  // namespace game
