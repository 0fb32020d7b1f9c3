// The "+1" of a coin picked up: this object's text shows where the wolf is
// on screen, flies in an arc to the coin counter and goes out as it lands.
// A coin picked up while one is in flight starts it again.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class CoinFly : public engine::Component {
public:
    static void describe(engine::ClassBuilder<CoinFly>& d);

    engine::ObjectRef target;    // the coin counter it flies to
    float flySeconds = 0.65f;
    float arc = 160;             // canvas units it rises above the straight way, half way

    void Fly();
    bool isFlying() const { return age_ < flySeconds; }

    void onSceneStart() override;
    void onFrame() override;

private:
    void show();

    engine::Vec2 start_{0, 0};  // its rect's position as content placed it
    engine::Vec2 way_{0, 0};    // from there to the target, canvas units
    float age_ = 1e9f;
};

}  // namespace game
