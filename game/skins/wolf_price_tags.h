// The tag under each wolf's name on the wolf screen's pages: "Owned" for a
// wolf the player has, else its purchase price, in the device language.
// A wolf bought while the screen is open shows "Owned" from the next frame.
#pragma once

#include <vector>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class WolfPriceTags : public engine::Component {
public:
    static void describe(engine::ClassBuilder<WolfPriceTags>& d);

    std::vector<engine::ObjectRef> tags;  // one object with a UI text per wolf, in wolf order

    void onSceneStart() override;
    void onFrame() override;

private:
    void label(std::size_t wolf, bool owned);

    std::vector<bool> owned_;  // as the tags show it
};

}  // namespace game
