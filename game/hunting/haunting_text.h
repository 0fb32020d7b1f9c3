// The hunting title "HauntT": on a Japanese device its Japanese wording in
// the built-in font; on any other device the English text the scene placed.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class HauntingText : public engine::Component {
public:
    static void describe(engine::ClassBuilder<HauntingText>& d);

    engine::ComponentRef<engine::UiText> HauntT;

    void onSceneStart() override;
};

}  // namespace game
