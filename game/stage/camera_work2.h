// The stage camera: after every frame it stands at a fixed offset from the
// scene object "Parent", which moves with the player. It never turns; it
// keeps the rotation the scene gives it, so the offset is in world axes
// whatever way the wolf faces.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class CameraWork2 : public engine::Component {
public:
    void onSceneStart() override;
    void onAfterFrame() override;

private:
    engine::ObjectRef player;
    engine::Vec3 offset{0, 0, 0};
};

}  // namespace game
