// The stamina ring's beat while the wolf is hurt: a ring of this object's
// image, round the stamina ring "Sring" and in its colour, swells out and
// fades, once per beat while hurts go on. The stamina ring itself keeps the
// colour and size the controller gives it.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_image.h"

namespace game {

class RingPulse : public engine::Component {
public:
    static void describe(engine::ClassBuilder<RingPulse>& d);

    engine::ComponentRef<engine::UiImage> ring;  // the stamina ring it beats round
    float beatSeconds = 0.45f;
    float swell = 0.4f;       // the pulse grows to this much more than the ring's side
    float startAlpha = 0.85f;

    // Starts a beat unless one is under way.
    void Pulse();
    bool isBeating() const { return age_ < beatSeconds; }

    void onSceneStart() override;
    void onFrame() override;

private:
    void show();

    float age_ = 1e9f;  // seconds into the beat
};

}  // namespace game
