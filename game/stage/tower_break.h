// The marked piece of a tower (the tower is the piece's parent). Once the
// piece has been knocked more than 2 units from where it stood when the
// scene started, the tower counts as broken: the controller on "Wolf" counts
// it and the whole tower is removed.
#pragma once

#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace game {

class TowerBreak : public engine::Component {
public:
    // Farther than this from its start the piece breaks its tower.
    static constexpr float kBreakDistance = 2;

    engine::Vec3 Syoki{0, 0, 0};   // the piece's position when the scene started
    engine::Vec3 Genzai{0, 0, 0};  // the piece's position at the latest physics step
    std::int32_t ikkai = 0;        // 1 once this tower has been counted

    void onSceneStart() override;
    void onPhysicsStep() override;

private:
    void breakTower();
};

}  // namespace game
