#include "game/feedback/coin_counter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/component_registry.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/stage/controller.h"

namespace game {

void CoinCounter::describe(engine::ClassBuilder<CoinCounter>& d) {
    d.field("popSeconds", &CoinCounter::popSeconds)
        .field("popGrowth", &CoinCounter::popGrowth);
}

void CoinCounter::onSceneStart() {
    engine::SceneObject* wolf = world().find("Wolf");
    controller_ = engine::ComponentRef<Controller>(wolf ? wolf->getComponent<Controller>() : nullptr);
    if (!controller_) world().log().write("CoinCounter on \"" + object().name() + "\": no Controller on \"Wolf\"");
    if (const auto* text = object().getComponent<engine::UiText>()) fontSize_ = text->fontSize;
    // An age far past popSeconds means no pop plays as the scene starts.
    popAge_ = 1e9f;
    show(0);
}

void CoinCounter::onFrame() {
    auto* text = object().getComponent<engine::UiText>();
    if (const Controller* controller = controller_.get(); controller && controller->coins != shown_) {
        show(controller->coins);
        popAge_ = 0;
    } else {
        popAge_ += world().time().frameSeconds;
    }
    if (!text) return;
    const float t = std::clamp(popAge_ / std::max(popSeconds, 0.01f), 0.0f, 1.0f);
    // With the default growth of 0.35, a size of 40 jumps to 54 and is back at 40 after 0.3
    // seconds.
    text->fontSize = static_cast<std::int32_t>(std::lround(static_cast<float>(fontSize_) * (1 + popGrowth * (1 - t) * (1 - t))));
}

void CoinCounter::show(std::int32_t coins) {
    shown_ = coins;
    if (auto* text = object().getComponent<engine::UiText>()) text->text = std::to_string(coins);
}

}  // namespace game
