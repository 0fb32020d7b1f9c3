// Labels the buttons of the new-wolf and special-offer panels in the
// device language, as the results panel's are.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class OfferTexts : public engine::Component {
public:
    engine::ComponentRef<engine::UiText> GetT;
    engine::ComponentRef<engine::UiText> WatchT;
    engine::ComponentRef<engine::UiText> CancelT;

    void onSceneStart() override;
};

}  // namespace game
