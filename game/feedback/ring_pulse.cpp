#include "game/feedback/ring_pulse.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"

namespace game {

void RingPulse::describe(engine::ClassBuilder<RingPulse>& d) {
    d.field("ring", &RingPulse::ring)
        .field("beatSeconds", &RingPulse::beatSeconds)
        .field("swell", &RingPulse::swell)
        .field("startAlpha", &RingPulse::startAlpha);
}

void RingPulse::onSceneStart() {
    age_ = 1e9f;
    show();
}

void RingPulse::Pulse() {
    // Hurts arrive every step; restarting on each would hold the ring at the start of its beat.
    if (isBeating()) return;
    age_ = 0;
    show();
}

void RingPulse::onFrame() {
    if (!isBeating()) return;
    age_ += world().time().frameSeconds;
    show();
}

void RingPulse::show() {
    auto* image = object().getComponent<engine::UiImage>();
    if (!image) return;
    image->setEnabled(isBeating());
    const engine::UiImage* stamina = ring.get();
    if (!isBeating() || !stamina) return;
    const float t = std::clamp(age_ / std::max(beatSeconds, 0.01f), 0.0f, 1.0f);
    image->colour = stamina->colour;
    // Copying the colour also overwrote alpha, so the fade has to be set after it.
    image->colour.a = startAlpha * (1 - t) * (1 - t);
    const auto* from = stamina->object().getComponent<engine::UiRect>();
    auto* rect = object().getComponent<engine::UiRect>();
    // Sized from the stamina ring each time, so growth does not compound: a side of 100 ends at
    // 140 with the default swell.
    if (from && rect) rect->size = from->size * (1 + swell * t);
}

}  // namespace game
