// Edge-of-screen pointers to the targets a player must reach: every
// standing tower of a stage, the prey of a hunt. Each target out of view gets
// a pointer (a placed template: a disc with an arrow) on the screen's edge
// in its direction; a target in view, or behind a results card, gets none.
// The pointers keep clear of the HUD's buttons and numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_rect.h"
#include "game/guidance/pointer_placement.h"

namespace game {

class TargetPointers : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TargetPointers>& d);

    std::string targetTag = "Tower";            // the targets, by tag, among shown objects
    std::string pointerTemplate = "TargetPointer";
    std::int32_t capacity = 12;                 // at most so many pointers at once
    engine::ObjectRef camera;                   // the object with the Camera it projects through
    engine::Colour colour{1, 0.78f, 0.2f, 1};   // the pointers' disc
    engine::Colour arrowColour{0.16f, 0.12f, 0.08f, 1};
    float rise = 0.8f;                          // aimed this far above a target without a mark
    float margin = 90;                          // canvas units kept free at the screen's edges
    float topMargin = 430;                      // and at the top, under the HUD band
    std::vector<engine::ObjectRef> avoid;       // HUD parts a pointer never covers
    std::vector<engine::ObjectRef> coveredBy;   // while one of these shows, no pointer does

    void onSceneStart() override;
    void onAfterFrame() override;

    // What the pointers show now, for tests and tools.
    std::size_t shownCount() const;
    std::vector<engine::Vec2> shownPositions() const;  // canvas units, nod included

private:
    struct Pointer {
        engine::ObjectRef object;
        engine::ObjectRef target;
        engine::ObjectRef aim;    // the target's marked piece, when it has one
        std::int32_t arrow = -1;  // which of the eight arrows it shows  // which of the eight arrows it shows
    };

    void placePointers();
    void gatherTargets();
    void gatherAvoidBoxes();
    bool covered() const;
    engine::Vec3 aimOf(const Pointer& pointer) const;
    void show(Pointer& pointer, PointerPlacement placement, const engine::UiBox& safe);
    engine::Vec2 apartFromOthers(engine::Vec2 at, const engine::UiBox& safe) const;
    const engine::Vec2* crowding(engine::Vec2 at) const;
    engine::Vec2 slidePast(engine::Vec2 at, int axis, float way) const;

    std::vector<Pointer> pointers_;
    std::vector<engine::UiBox> avoidBoxes_;
    std::vector<engine::Vec2> placedThisFrame_;  // pointers already on the edge this frame
    float spacing_ = 124;                       // a pointer's width: how far apart two sit
    float sinceGather_ = 1e9f;
    float age_ = 0;
};

}  // namespace game
