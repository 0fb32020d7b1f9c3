// What the desktop stand-ins for platform screens look like: the advert
// simulator's full-screen advert (format, countdown, close button, reward
// state) and the review dialog (a rating sheet over the running game).
#pragma once

namespace engine {

class World;
class UiPainter;

void paintShownAdvert(World& world, UiPainter& painter);
void paintReviewDialog(World& world, UiPainter& painter);

}  // namespace engine
