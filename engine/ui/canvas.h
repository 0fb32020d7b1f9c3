// The root of a screen's UI: a canvas object with the 1080 x 1920 portrait
// reference size, under which UI elements are scene objects. Canvas units
// have their origin at the bottom-left corner, x to the right and y up; a
// window shows the whole reference canvas at the largest scale that fits,
// centred (bars fill the rest).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {

inline constexpr Vec2 kCanvasReferenceSize{1080.0f, 1920.0f};

class UiCanvas : public Component {
public:
    static void describe(ClassBuilder<UiCanvas>& d);

    // Canvases with a higher order are drawn (and hit) above lower ones;
    // equal orders go by creation.
    std::int32_t sortOrder = 0;

    void onShown() override;
    void onHidden() override;
    void onDestroy() override;
};

// The canvases of a world that are shown now, kept per world by the canvases
// themselves, so the UI can be walked without searching every object.
struct UiCanvasList {
    std::vector<ObjectRef> shown;
};

// Shown canvases from the bottom one to the top one.
std::vector<UiCanvas*> canvasesInOrder(World& world);

// How a window of some pixel size shows the reference canvas. Window pixels
// have their origin top-left with y down, as window systems report touches.
struct CanvasView {
    float scale = 1;             // window pixels per canvas unit
    Vec2 offset{0, 0};           // window pixel of the canvas's top-left corner

    Vec2 toCanvas(Vec2 windowPixel) const;
    Vec2 toWindow(Vec2 canvasPoint) const;
};

CanvasView fitCanvas(Vec2 windowSize);

}  // namespace engine
