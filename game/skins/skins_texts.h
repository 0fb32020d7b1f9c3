// The nine wolf names on the pages of the wolf screen, `C1T` for wolf 0 to
// `C9T` for wolf 8. The names are the same in every language, so the
// scene places them and nothing relabels them; the component notes the
// device language when the screen starts.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class SkinsTexts : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SkinsTexts>& d);

    engine::ComponentRef<engine::UiText> C1T;
    engine::ComponentRef<engine::UiText> C2T;
    engine::ComponentRef<engine::UiText> C3T;
    engine::ComponentRef<engine::UiText> C4T;
    engine::ComponentRef<engine::UiText> C5T;
    engine::ComponentRef<engine::UiText> C6T;
    engine::ComponentRef<engine::UiText> C7T;
    engine::ComponentRef<engine::UiText> C8T;
    engine::ComponentRef<engine::UiText> C9T;

    void onSceneStart() override;
};

}  // namespace game
