#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void UiCanvas::describe(ClassBuilder<UiCanvas>& d) {
    d.field("sortOrder", &UiCanvas::sortOrder);
}

namespace {

void forget(UiCanvas& canvas) {
    std::erase(canvas.world().classWide<UiCanvasList>().shown, canvas.object().ref());
}

}  // namespace

void UiCanvas::onShown() {
    auto& shown = world().classWide<UiCanvasList>().shown;
    // Checked first, so a repeated call does not list the canvas twice.
    if (std::find(shown.begin(), shown.end(), object().ref()) == shown.end()) shown.push_back(object().ref());
}

void UiCanvas::onHidden() { forget(*this); }

void UiCanvas::onDestroy() { forget(*this); }

std::vector<UiCanvas*> canvasesInOrder(World& world) {
    std::vector<UiCanvas*> canvases;
    for (const ObjectRef& ref : world.classWide<UiCanvasList>().shown) {
        SceneObject* object = ref.get();
        // A listed object may be gone or no longer shown, so each entry is checked again.
        if (!object || object->isDestroyed() || !object->isShown()) continue;
        if (auto* canvas = object->getComponent<UiCanvas>()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->sequence() < b->sequence();
    });
    return canvases;
}

CanvasView fitCanvas(Vec2 windowSize) {
    CanvasView view;
    // A 1080 x 2400 window gives min(1, 1.25) = 1, and the 480 spare pixels become an offset of
    // (0, 240).
    view.scale = std::min(windowSize.x / kCanvasReferenceSize.x, windowSize.y / kCanvasReferenceSize.y);
    view.offset = (windowSize - kCanvasReferenceSize * view.scale) * 0.5f;
    return view;
}

Vec2 CanvasView::toCanvas(Vec2 windowPixel) const {
    const Vec2 fromTopLeft = (windowPixel - offset) / scale;
    return {fromTopLeft.x, kCanvasReferenceSize.y - fromTopLeft.y};
}

Vec2 CanvasView::toWindow(Vec2 canvasPoint) const {
    return offset + Vec2(canvasPoint.x, kCanvasReferenceSize.y - canvasPoint.y) * scale;
}

}  // namespace engine
