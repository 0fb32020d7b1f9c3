// The mission select screen: 27 stage buttons over the pages of a paged
// scroll view, coloured by how far the normal run has come, and a
// background tinted by the page shown. A reached stage starts a mission
// replay; a stage not yet reached is refused with a sound.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/paged_scroll.h"

namespace game {

class MissionManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MissionManager>& d);

    // The buttons "S1".."S27" stand for stages 0 to 26.
    static constexpr std::int32_t kButtons = 27;

    engine::ComponentRef<engine::UiPagedScroll> Simple;
    std::int32_t now = 0;
    std::int32_t paneln = 0;

    void onSceneStart() override;

    void ToMissionF(std::int32_t f);
    void OnClickHome();
    void PanelChange();

private:
    void notePage();
    void colourButton(std::int32_t stage);
    void tintBackground();
};

}  // namespace game
