// A results card that closes up: its rows (title, wolf, coins, buttons)
// stacked top to bottom with an even gap, hidden rows taking no room, and
// the card's board sized round what is shown. So the card has no hole where
// the triple-coins button was once it has paid.
#pragma once

#include <vector>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class CardRows : public engine::Component {
public:
    static void describe(engine::ClassBuilder<CardRows>& d);

    engine::ObjectRef board;              // the card's panel, centred on its parent
    std::vector<engine::ObjectRef> rows;  // top to bottom, each centred on the card
    float gap = 30;                       // between rows, canvas units
    float padding = 60;                   // above the first row and below the last

    void onFrame() override;
};

}  // namespace game
