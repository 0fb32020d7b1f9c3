// What can keep the browser's lasting copy of the save (IndexedDB) from
// being made, as pawdo_saves.js numbers it, and what the player is told:
// the desktop game's "cannot be saved right now" notice, in the device's
// language.
#pragma once

#include "engine/device/device.h"
#include "engine/save/save.h"

namespace web {

enum class SaveTrouble {
    None = 0,
    StorageFull = 1,   // the site's storage quota is used up
    Unreachable = 2,   // IndexedDB failed, was closed under the page, or never answered
    NotAllowed = 3,    // no IndexedDB here, or the browser refuses it to this site
    Unread = 4,        // the kept save could not be read at start, so it is not overwritten
};

// The trouble a number from the page stands for; None for one it does not know.
SaveTrouble saveTroubleFrom(int number);
// What the page found while it read the save back at start (it tells the
// game of later trouble through pawdo_save_trouble).
SaveTrouble saveTroubleAtStart();
// The log line and the player's notice, in both languages.
engine::SaveMessage saveTroubleMessage(SaveTrouble trouble);

}  // namespace web
