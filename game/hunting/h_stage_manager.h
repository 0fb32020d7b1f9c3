// The hunting scene's stage loader, on the object "HStageManager". Every
// hunting stage is a prey group placed in the scene; when the scene starts
// it reads the hunting stage, starts the stage music and hides every group,
// and the start button shows the group of the hunting stage. A hunting stage
// past the last group plays group (stage mod the number of groups), so the
// hunt never runs out of prey.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class HStageManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<HStageManager>& d);

    // Before the prey start, so that a group is hidden before its prey take a
    // first step; a prey starts when its group is shown.
    static constexpr int kStartOrder = -100;

    std::int32_t now = 0;  // the hunting stage read at the scene start
    std::int32_t pm = 0;   // no operation reads it
    engine::ObjectRef HWolf;  // no operation reads it
    std::vector<engine::ObjectRef> Wolf;  // the prey groups, in hunting stage order

    void onSceneStart() override;
    void StartHaunt();

    // The group a hunting stage plays: the stage itself while there is one,
    // else the stage wrapped round the list. -1 for an empty list.
    static std::int32_t groupFor(std::int32_t stage, std::size_t groups);

private:
    void report(const std::string& problem);
};

}  // namespace game
