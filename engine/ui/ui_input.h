// Touches and clicks on the UI: which button is under a canvas point, and
// pressing it. The desktop build turns window clicks into canvas points
// (CanvasView); pawdo-sim presses buttons by object name.
#pragma once

#include "engine/math/math.h"

namespace engine {

class World;
class UiButton;

// The topmost shown, enabled button whose box holds the point (inside the
// views of any paged scroll it sits in), interactable or not: a button that
// is not interactable still takes the touch, so nothing under it is pressed.
UiButton* buttonAt(World& world, Vec2 canvasPoint);

// Presses the button under the point when it is interactable and the game
// is not covered (a full-screen advert takes every touch). Returns the
// pressed button, or nullptr when nothing was pressed.
UiButton* pressAt(World& world, Vec2 canvasPoint);

}  // namespace engine
