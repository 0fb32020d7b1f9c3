// The UI: canvases, rects, texts, images, buttons, paged scroll views and
// the on-screen stick, as parts content places like any component (each
// part in its own header: canvas.h, ui_rect.h, ui_text.h, ui_image.h,
// ui_model.h, ui_button.h, paged_scroll.h, touch_stick.h). The UI keeps its state
// headless; a renderer draws it from uiDrawOrder. This header is the
// module's set-up and its whole-tree queries: draw order and touches.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/listeners.h"

#include "engine/math/math.h"

namespace engine {

class ComponentRegistry;
class SceneObject;
class UiButton;
class World;

void registerUiParts(ComponentRegistry& registry);

// Labels each scene's texts from the label table of the device language as
// the scene loads (engine/content/scene_labels.h).
void installSceneLabels(World& world);

// The order in which the UI is drawn: canvas by canvas from the bottom one,
// and within a canvas parents before children and earlier siblings before
// later ones, so what comes later is on top. Hidden objects and everything
// under them are left out; a canvas inside another is drawn as its own.
std::vector<SceneObject*> uiDrawOrder(World& world);

// Whether a point on the canvas is inside every paged scroll view above
// the object: a view shows its pages only within its own box.
bool insideScrollViews(const SceneObject& object, Vec2 canvasPoint);

// Touches and clicks on the UI: which button is under a canvas point, and
// pressing it. The desktop build turns window clicks into canvas points
// (CanvasView); pawdo-sim presses buttons by object name.
//
// The topmost shown, enabled button whose touch box holds the point (inside the
// views of any paged scroll it sits in), interactable or not: a button that
// is not interactable still takes the touch, so nothing under it is pressed.
UiButton* buttonAt(World& world, Vec2 canvasPoint);

// Presses the button under the point when it is interactable and the game
// is not covered (a full-screen advert takes every touch). Returns the
// pressed button, or nullptr when nothing was pressed.
UiButton* pressAt(World& world, Vec2 canvasPoint);

// Heard at every press of a button (a touch, a script, a tool), before its
// operations run: what a recorder keeps.
[[nodiscard]] Subscription listenToPresses(World& world, std::function<void(const UiButton&)> listener);

}  // namespace engine
