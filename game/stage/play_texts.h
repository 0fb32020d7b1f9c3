// Labels the results panel in the device language: the Next, Retry, Skip
// and triple-coins buttons and the titles of the new-wolf and
// special-offer panels.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class PlayTexts : public engine::Component {
public:
    static void describe(engine::ClassBuilder<PlayTexts>& d);

    engine::ComponentRef<engine::UiText> NextT;
    engine::ComponentRef<engine::UiText> RetryT;
    engine::ComponentRef<engine::UiText> SkipT;
    engine::ComponentRef<engine::UiText> NewSkinT;
    engine::ComponentRef<engine::UiText> GiftT;
    engine::ComponentRef<engine::UiText> CoinT;

    void onSceneStart() override;
};

}  // namespace game
