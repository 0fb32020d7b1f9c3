// Dresses the stage's wolf as the wolf the player plays with: the model's
// look follows the selected wolf ("Skin"), so each of the nine wolves is
// seen as itself in the stage. On a UI model (the results card's portrait)
// it dresses the portrait the same way.
#pragma once

#include "engine/scene/component.h"

namespace game {

class WolfLook : public engine::Component {
public:
    void onSceneStart() override;
};

}  // namespace game
