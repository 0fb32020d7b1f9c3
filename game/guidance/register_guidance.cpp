#include "game/guidance/register_guidance.h"

#include "game/guidance/still_standing_cue.h"
#include "game/guidance/target_pointers.h"
#include "game/guidance/tower_mark.h"

namespace game {

void registerGuidanceClasses(engine::ComponentRegistry& registry) {
    registry.add<TargetPointers>("TargetPointers")
        .field("targetTag", &TargetPointers::targetTag)
        .field("pointerTemplate", &TargetPointers::pointerTemplate)
        .field("capacity", &TargetPointers::capacity)
        .field("camera", &TargetPointers::camera)
        .field("colour", &TargetPointers::colour)
        .field("arrowColour", &TargetPointers::arrowColour)
        .field("rise", &TargetPointers::rise)
        .field("margin", &TargetPointers::margin)
        .field("topMargin", &TargetPointers::topMargin)
        .field("avoid", &TargetPointers::avoid)
        .field("coveredBy", &TargetPointers::coveredBy);
    registry.add<TowerMark>("TowerMark")
        .field("scatterDistance", &TowerMark::scatterDistance)
        .field("pulseSeconds", &TowerMark::pulseSeconds)
        .field("pulseSwell", &TowerMark::pulseSwell);
    registry.add<StillStandingCue>("StillStandingCue")
        .field("showSeconds", &StillStandingCue::showSeconds)
        .operation("Show", &StillStandingCue::Show);
}

}  // namespace game
