// Where a UI element sits on its canvas: anchors in its parent's box, a
// pivot, an offset and a size, all in canvas units. Elements take the
// UiRect of their own object; an object without one fills its parent's box
// (a plain grouping object). The object's own transform scale (x, y) scales
// its box and everything under it about its pivot, so an animator can grow
// and shrink panels; its transform position is not used.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;

// An axis-aligned box on the canvas, in canvas units.
struct UiBox {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

class UiRect : public Component {
public:
    static void describe(ClassBuilder<UiRect>& d);

    // Points of the parent's box, 0 to 1 across it; equal anchors pin the
    // element to one point, different ones stretch it with the parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The element's own point that `position` places, 0 to 1 across it.
    Vec2 pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchors' point.
    Vec2 position{0, 0};
    // The element's size; along an axis whose anchors differ, what is added
    // to the span between them (0 fills it exactly).
    Vec2 size{100, 100};
};

// The box an object covers on its canvas, after the rects, pages and scales
// of it and every parent up to the canvas. A canvas (or an object under no
// canvas) covers the whole reference canvas.
UiBox canvasBox(const SceneObject& object);

// The same box grown by `margin` on each side, in the object's own layout
// units (scaled with it and its parents, as its size is).
UiBox canvasBox(const SceneObject& object, Vec2 margin);

}  // namespace engine
