// The warning volume in front of the goal: while the wolf is inside it the
// message "NonBroken" asks the player to break every tower and the tower
// counter on screen is shown larger, in the warning colour.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class NonBrokenMess : public engine::Component {
public:
    // The tower counter's size while the wolf is in the volume, and after.
    static constexpr std::int32_t kWarningSize = 140;
    static constexpr std::int32_t kNormalSize = 120;

    engine::ComponentRef<engine::UiText> NonBroken;

    void onSceneStart() override;
    void onTriggerEntered(engine::Collider& other) override;
    void onTriggerLeft(engine::Collider& other) override;

private:
    void styleTowerCounter(const engine::Colour& colour, std::int32_t size);
};

}  // namespace game
