#include "game/skins/wolf_celebration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/content/component_registry.h"
#include "engine/render/particles.h"
#include "engine/world/world.h"
#include "game/feedback/effects.h"
#include "game/stage/language_labels.h"

namespace game {

void WolfCelebration::describe(engine::ClassBuilder<WolfCelebration>& d) {
    d.field("banner", &WolfCelebration::banner)
        .field("wolf", &WolfCelebration::wolf)
        .field("bannerSeconds", &WolfCelebration::bannerSeconds);
}

namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kFadeSeconds = 0.4f;
constexpr const char* kHowlTrigger = "isHowl";
// Round the wolf's middle, above its back.
const engine::Vec3 kAboveWolf{0, 0.7f, 0};

}  // namespace

WolfCelebration* WolfCelebration::of(engine::World& world) {
    engine::SceneObject* holder = world.find("Celebration");
    return holder ? holder->getComponent<WolfCelebration>() : nullptr;
}

void WolfCelebration::onSceneStart() {
    if (engine::UiText* text = banner.get()) {
        bannerSize_ = text->fontSize;
        text->object().setShown(false);
    }
}

void WolfCelebration::Bought() {
    showBanner("NEW WOLF!", "オオカミをゲット！");
    burst(effects::WolfConfetti);
    if (engine::Animator* animator = wolf ? wolf->getComponent<engine::Animator>() : nullptr)
        animator->SetTrigger(kHowlTrigger);
}

void WolfCelebration::LevelledUp() {
    showBanner("LEVEL UP!", "レベルアップ！");
    burst(effects::CoinSparkle);
}

void WolfCelebration::showBanner(const char* english, const char* japanese) {
    engine::UiText* text = banner.get();
    if (!text) return;
    text->text = deviceIsJapanese(world()) ? japanese : english;
    text->object().setShown(true);
    bannerAge_ = 0;
}

void WolfCelebration::burst(std::string_view effect) {
    engine::ParticleSystem* particles = world().coreSystems().particles;
    if (!particles || !wolf) return;
    particles->burst(effect, wolf->transform().position() + kAboveWolf);
}

// The banner grows in, holds, then fades out and hides.
void WolfCelebration::onFrame() {
    engine::UiText* text = banner.get();
    if (!text || bannerAge_ > bannerSeconds) return;
    bannerAge_ += world().time().frameSeconds;
    if (bannerAge_ > bannerSeconds) return void(text->object().setShown(false));
    const float pop = std::clamp(bannerAge_ / kPopSeconds, 0.0f, 1.0f);
    const float grow = 0.6f + 0.4f * (1 - (1 - pop) * (1 - pop));
    text->fontSize = static_cast<std::int32_t>(std::lround(static_cast<float>(bannerSize_) * grow));
    text->colour.a = std::clamp((bannerSeconds - bannerAge_) / kFadeSeconds, 0.0f, 1.0f);
}

}  // namespace game
