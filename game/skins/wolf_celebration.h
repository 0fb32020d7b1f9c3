// The wolf screen's celebrations: a wolf bought throws confetti round the
// wolf, which howls, under a "NEW WOLF!" banner; a level-up throws gold
// stars under a "LEVEL UP!" banner while the stats count up to their new
// values (the stat texts' CountUp). The banner pops in, stays a moment and
// fades. Feedback only: it changes nothing the screen counts.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class WolfCelebration : public engine::Component {
public:
    static void describe(engine::ClassBuilder<WolfCelebration>& d);

    engine::ComponentRef<engine::UiText> banner;  // hidden until a celebration
    engine::ObjectRef wolf;                       // the displayed wolf (its animator howls)
    float bannerSeconds = 1.8f;

    // The celebration of the wolf screen, none when the screen has none.
    static WolfCelebration* of(engine::World& world);

    void Bought();
    void LevelledUp();

    void onSceneStart() override;
    void onFrame() override;

private:
    void showBanner(const char* english, const char* japanese);
    void burst(std::string_view effect);

    std::int32_t bannerSize_ = 0;  // as content gave it
    float bannerAge_ = 1e9f;
};

}  // namespace game
