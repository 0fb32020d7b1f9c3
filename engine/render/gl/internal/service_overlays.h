// What the desktop stand-ins for platform screens look like: the advert
// simulator's full-screen advert (format, countdown, close button, reward
// state) and the review dialog (a rating sheet over the running game); and
// the app's pause cover and short notices, over everything.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <string>

#include "engine/render/gl/internal/ui_painter.h"

namespace engine {

struct FrameSource;

void paintShownAdvert(const FrameSource& source, UiPainter& painter);
void paintReviewDialog(const FrameSource& source, UiPainter& painter);
// The whole screen dimmed under a card in its middle with the text, in the
// device language's face; the text as drawn, named "pause".
DrawnText paintPauseCover(const FrameSource& source, const std::string& text, UiPainter& painter);
// A card across the top of the screen; the text as drawn, named "notice".
DrawnText paintNotice(const std::string& text, UiPainter& painter);

}  // namespace engine
