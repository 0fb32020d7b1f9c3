// What the page tells the game about its saves and about covering it
// (pawdo_saves.js, pawdo_tab.js, pawdo_graphics.js).
#include <emscripten.h>

#include "app/web/game_instance.h"
#include "app/web/save_trouble.h"

extern "C" {

// The copy to IndexedDB failed for a web::SaveTrouble: the player is told.
EMSCRIPTEN_KEEPALIVE void pawdo_save_trouble(int trouble) {
    if (web::gameStarted()) web::game().saveTrouble(web::saveTroubleFrom(trouble));
}

// The page covers the game for good (the save moved to another tab, the
// picture was lost): what is waiting is committed, then no more ticks or sound.
EMSCRIPTEN_KEEPALIVE void pawdo_page_covered() {
    if (web::gameStarted()) web::game().coverForPage();
}

}
