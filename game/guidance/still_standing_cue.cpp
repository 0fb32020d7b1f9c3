#include "game/guidance/still_standing_cue.h"

#include <algorithm>
#include <string>

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/stage/language_labels.h"

namespace game {

void StillStandingCue::describe(engine::ClassBuilder<StillStandingCue>& d) {
    d.field("showSeconds", &StillStandingCue::showSeconds)
        .operation("Show", &StillStandingCue::Show);
}

void StillStandingCue::onSceneStart() {
    if (auto* text = object().getComponent<engine::UiText>()) {
        if (deviceIsJapanese(world())) {
            text->font = std::string(engine::kBuiltInFont);
            text->text = "まだ倒れていない！";
        } else {
            text->text = "Still standing!";
        }
    }
    age_ = 1e9f;
    draw();
}

void StillStandingCue::Show() {
    age_ = 0;
    draw();
}

void StillStandingCue::onFrame() {
    if (!isShowing()) return;
    age_ += world().time().frameSeconds;
    draw();
}

// Swells in over the pop, holds, and fades over the last third.
void StillStandingCue::draw() {
    auto* text = object().getComponent<engine::UiText>();
    if (!text) return;
    text->setEnabled(isShowing());
    if (!isShowing()) return;
    const float grow = std::clamp(age_ / std::max(popSeconds, 0.01f), 0.0f, 1.0f);
    const float fade = std::clamp((showSeconds - age_) / (showSeconds / 3), 0.0f, 1.0f);
    object().transform().setLocalScale(engine::Vec3(0.6f + 0.4f * grow, 0.6f + 0.4f * grow, 1));
    text->colour.a = fade;
}

}  // namespace game
