// Where the desktop stand-ins for platform screens sit on the canvas: the
// advert simulator's full-screen advert and the review dialog. The painter
// draws them here and the desktop build's input hit-tests the same boxes.
#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

struct AdvertLayout {
    UiBox card;
    UiBox closeButton;
    UiBox countdown;    // the ring with the seconds left
    UiBox progressBar;
};

struct ReviewDialogLayout {
    UiBox panel;
    UiBox stars;
    UiBox notNowButton;
    UiBox submitButton;
};

AdvertLayout advertLayout();
ReviewDialogLayout reviewDialogLayout();

}  // namespace engine
