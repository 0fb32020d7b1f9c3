// The one game of the page. The browser calls into it from outside (the
// animation frames, touches, the page going away, the browser test's hooks),
// so it is reached through here rather than handed down.
#pragma once

#include "app/web/web_game.h"

namespace web {

void startGame();
// Asserts that the game has started.
WebGame& game();
bool gameStarted();

}  // namespace web
