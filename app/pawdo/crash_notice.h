// At start, the player is told in one line where the report of the last
// crash is (once per report: the name of the one told is kept in
// `<data dir>/crash-told`). The line is a notice like the save store's: shown
// for a few seconds over the game, never in its way.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/save/save.h"

namespace desktop {

// The newest `crash-*.txt` in `dataDir` not told of yet, as a message with
// its notice in English and Japanese; nothing when there is none. Marks it told.
std::optional<engine::SaveMessage> crashNotice(const std::filesystem::path& dataDir);

}  // namespace desktop
