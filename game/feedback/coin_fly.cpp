#include "game/feedback/coin_fly.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"

namespace game {

void CoinFly::describe(engine::ClassBuilder<CoinFly>& d) {
    d.field("target", &CoinFly::target)
        .field("flySeconds", &CoinFly::flySeconds)
        .field("arc", &CoinFly::arc);
}

void CoinFly::onSceneStart() {
    if (const auto* rect = object().getComponent<engine::UiRect>()) start_ = rect->position;
    if (engine::SceneObject* to = target.get())
        way_ = engine::canvasBox(*to).centre() - engine::canvasBox(object()).centre();
    age_ = 1e9f;
    show();
}

void CoinFly::Fly() {
    age_ = 0;
    show();
}

void CoinFly::onFrame() {
    if (!isFlying()) return;
    // Stopping exactly at flySeconds makes isFlying false, so the show below switches the text
    // off.
    age_ = std::min(age_ + world().time().frameSeconds, flySeconds);
    show();
}

// Slow off the mark, quick into the counter; it fades over the last fifth
// and goes out on the counter.
void CoinFly::show() {
    auto* text = object().getComponent<engine::UiText>();
    if (text) text->setEnabled(isFlying());
    const float t = std::clamp(age_ / std::max(flySeconds, 0.01f), 0.0f, 1.0f);
    const float along = t * t;
    // At t 0.5 the text is a quarter of the way along and at its full extra height of arc; at 1
    // that height is 0 again.
    if (auto* rect = object().getComponent<engine::UiRect>())
        rect->position = start_ + way_ * along + engine::Vec2(0, arc * 4 * t * (1 - t));
    if (text) text->colour.a = std::clamp((1 - t) * 5, 0.0f, 1.0f);
}

}  // namespace game
