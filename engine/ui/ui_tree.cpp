/*
 * Builds the draw list by a depth-first walk from each canvas, and tests a point against the
 * scroll views above an object.
 */
#include "engine/ui/ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"

namespace engine {

namespace {

void collect(SceneObject& object, std::vector<SceneObject*>& order) {
    order.push_back(&object);
    for (SceneObject* child : object.children()) {
        // A nested canvas gets its own walk from uiDrawOrder; following it here too would list its
        // objects twice.
        if (!child->isShown() || child->isDestroyed() || child->getComponent<UiCanvas>()) continue;
        collect(*child, order);
    }
}

}  // namespace

std::vector<SceneObject*> uiDrawOrder(World& world) {
    std::vector<SceneObject*> order;
    for (UiCanvas* canvas : canvasesInOrder(world)) collect(canvas->object(), order);
    return order;
}

bool insideScrollViews(const SceneObject& object, Vec2 canvasPoint) {
    // Starts at the parent, so an object's own scroll view does not count.
    for (const SceneObject* above = object.parent(); above && !above->getComponent<UiCanvas>(); above = above->parent())
        if (above->getComponent<UiPagedScroll>() && !canvasBox(*above).contains(canvasPoint)) return false;
    return true;
}

}  // namespace engine
