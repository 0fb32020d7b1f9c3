#include "game/core/stage_advance.h"

#include "engine/save/save_store.h"
#include "game/core/save_keys.h"

namespace game {

void advanceStage(engine::SaveStore& store) {
    if (store.readInt(keys::PorM) == 0) {
        store.writeInt(keys::Now, store.readInt(keys::Now) + 1);
        return;
    }
    const int now = store.readInt(keys::Now);
    const int mission = store.readInt(keys::Mission);
    if (now == mission) {
        store.writeInt(keys::PorM, 0);
        store.writeInt(keys::Now, store.readInt(keys::Now) + 1);
    } else {
        store.writeInt(keys::Mission, mission + 1);
    }
}

int playedStage(const engine::SaveStore& store) {
    return store.readInt(keys::PorM) != 0 ? store.readInt(keys::Mission) : store.readInt(keys::Now);
}

}  // namespace game
