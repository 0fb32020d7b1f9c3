/*
 * Moves the saved stage numbers on by one and tells which is in play; the state lives wholly in
 * the save store, where a nonzero PorM selects Mission over Now.
 */
#include "game/core/stage_advance.h"

#include "engine/save/save.h"
#include "game/core/save_keys.h"
#include "game/core/saved_counters.h"

namespace game {

void advanceStage(engine::SaveStore& store, engine::DebugLog& log) {
    if (store.readInt(keys::PorM) == 0) {
        addToKey(store, log, keys::Now, 1);
        return;
    }
    const int now = store.readInt(keys::Now);
    const int mission = store.readInt(keys::Mission);
    // With Now and Mission both 5, PorM becomes 0 and Now 6; with Mission 3, only Mission moves,
    // to 4.
    if (now == mission) {
        store.writeInt(keys::PorM, 0);
        addToKey(store, log, keys::Now, 1);
    } else {
        addToKey(store, log, keys::Mission, 1);
    }
}

int playedStage(const engine::SaveStore& store) {
    return store.readInt(keys::PorM) != 0 ? store.readInt(keys::Mission) : store.readInt(keys::Now);
}

}  // namespace game
