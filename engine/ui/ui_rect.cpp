#include "engine/ui/ui_rect.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paged_scroll.h"

namespace engine {

void UiRect::describe(ClassBuilder<UiRect>& d) {
    d.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("position", &UiRect::position)
        .field("size", &UiRect::size);
}

namespace {

// A box and how many canvas units one unit of its own layout covers (the
// product of the scales above it), which its children's offsets and sizes use.
struct Placed {
    UiBox box;
    Vec2 unit{1, 1};
};

// The layout of an object's box; an object without a UiRect fills its parent.
struct Layout {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{0, 0};
};

Layout layoutOf(const SceneObject& object) {
    const UiRect* rect = object.getComponent<UiRect>();
    if (!rect) return {};
    return {rect->anchorMin, rect->anchorMax, rect->pivot, rect->position, rect->size};
}

Placed wholeCanvas() { return {{{0, 0}, kCanvasReferenceSize}, {1, 1}}; }

// A page of a paged scroll view sits beside the others, one view's width
// apart, and the view's scroll position slides them all.
UiBox pageBox(const SceneObject& page, const SceneObject& view, const UiPagedScroll& scroll, UiBox box) {
    const auto& pages = view.children();
    const auto index = std::find(pages.begin(), pages.end(), &page) - pages.begin();
    const float shift = (static_cast<float>(index) - scroll.scrollPosition()) * box.size().x;
    box.min.x += shift;
    box.max.x += shift;
    return box;
}

Placed place(const SceneObject& object) {
    const SceneObject* parent = object.parent();
    if (object.getComponent<UiCanvas>() || !parent) return wholeCanvas();
    Placed outer = place(*parent);
    if (const auto* scroll = parent->getComponent<UiPagedScroll>())
        outer.box = pageBox(object, *parent, *scroll, outer.box);

    const Layout rect = layoutOf(object);
    const Vec2 anchorLow = outer.box.min + rect.anchorMin * outer.box.size();
    const Vec2 anchorHigh = outer.box.min + rect.anchorMax * outer.box.size();
    const Vec3& scale3 = object.transform().localScale();
    const Vec2 scale{scale3.x, scale3.y};

    const Vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * rect.pivot + rect.position * outer.unit;
    const Vec2 size = ((anchorHigh - anchorLow) + rect.size * outer.unit) * scale;
    Placed placed;
    placed.box.min = pivotPoint - size * rect.pivot;
    placed.box.max = placed.box.min + size;
    placed.unit = outer.unit * scale;
    return placed;
}

}  // namespace

UiBox canvasBox(const SceneObject& object) { return place(object).box; }

UiBox canvasBox(const SceneObject& object, Vec2 margin) {
    const Placed placed = place(object);
    const Vec2 grow = margin * glm::abs(placed.unit);
    return {placed.box.min - grow, placed.box.max + grow};
}

}  // namespace engine
