// Keep-alive components: the first object of each class to be created
// survives scene loads; a later copy (its scene entered again) destroys its
// own object at once. Three classes, so three objects can each be kept once.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/world/world.h"

namespace game {

template <class Self>
class KeepAlive : public engine::Component {
public:
    // The class-wide `instance`: the component of this class being kept alive.
    struct Instance {
        engine::ComponentRef<Self> instance;
    };

    static Self* instance(engine::World& world) { return world.classWide<Instance>().instance.get(); }

    void onCreate() override {
        engine::ComponentRef<Self>& instance = world().template classWide<Instance>().instance;
        if (instance) {
            world().destroy(object());
            return;
        }
        instance = engine::ComponentRef<Self>(static_cast<Self*>(this));
        world().keepAlive(object());
    }
};

class DontDest : public KeepAlive<DontDest> {};
class DontDest2 : public KeepAlive<DontDest2> {};
class DontDest3 : public KeepAlive<DontDest3> {};

// The fourth of the family has no behaviour.
class DontDest4 : public engine::Component {};

}  // namespace game
