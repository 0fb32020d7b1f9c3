// The mark on the piece that counts for its tower (a gold band on the
// piece, this object under it): only that piece knocked far enough brings
// the tower down. When a hit scatters the tower's other pieces but leaves
// this one standing, the mark swells a few times and the screen says the
// tower still stands (the StillStandingCue named "StillStanding"), once per
// tower.
#pragma once

#include <vector>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class TowerMark : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TowerMark>& d);

    float scatterDistance = 0.9f;  // another piece this far from its place counts as scattered
    float pulseSeconds = 1.5f;
    float pulseSwell = 0.35f;      // at most this much larger while it pulses
    float pulsesPerSecond = 3;

    void onSceneStart() override;
    void onFrame() override;

    bool isPulsing() const { return pulseAge_ < pulseSeconds; }

private:
    struct Piece {
        engine::ObjectRef object;
        engine::Vec3 start;
    };

    engine::SceneObject* markedPiece() const { return object().parent(); }
    bool scatteredWhileStanding() const;
    void cue();
    void pulse(float dt);

    std::vector<Piece> others_;
    engine::Vec3 markedStart_{0, 0, 0};
    engine::Vec3 baseScale_{1, 1, 1};
    bool cued_ = false;
    float pulseAge_ = 1e9f;
};

}  // namespace game
