// "Still standing!" for a moment on the stage screen when a hit scatters a
// tower but not the piece that counts (see TowerMark): this object's text
// pops in, holds and fades, in the device language.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class StillStandingCue : public engine::Component {
public:
    static void describe(engine::ClassBuilder<StillStandingCue>& d);

    float showSeconds = 1.6f;
    float popSeconds = 0.18f;  // how long it takes to swell to its size

    void Show();
    bool isShowing() const { return age_ < showSeconds; }

    void onSceneStart() override;
    void onFrame() override;

private:
    void draw();

    float age_ = 1e9f;
};

}  // namespace game
