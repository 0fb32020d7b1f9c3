// A row of fires that light one at a time: all dark at the scene start,
// then every `speed` + 101 physics steps the next fire of `Fires` is shown
// and the one before it hidden, going through the list in order and
// starting over. The damage is the wolf's reaction to the fires' volumes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class FireDisp : public engine::Component {
public:
    static void describe(engine::ClassBuilder<FireDisp>& d);

    // After the fires' own parts: a collider hidden before its first start
    // would join the physics one step late when its fire is first lit.
    static constexpr int kStartOrder = 1;

    std::vector<engine::ObjectRef> Fires;  // in lighting order
    std::int32_t count = 0;  // physics steps since the last change
    std::int32_t speed = 0;  // extra steps between changes
    std::int32_t k = 0;      // index in Fires of the next fire to light

    void onSceneStart() override;
    void onPhysicsStep() override;

private:
    void setShown(std::size_t index, bool shown);
    void checkFires();
};

}  // namespace game
