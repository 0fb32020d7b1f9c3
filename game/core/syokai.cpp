#include "game/core/syokai.h"

#include <algorithm>
#include <string>

#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"

namespace game {

void Syokai::describe(engine::ClassBuilder<Syokai>& d) {
    d.field("SpeedList", &Syokai::SpeedList)
        .field("PowerList", &Syokai::PowerList)
        .field("LifeList", &Syokai::LifeList)
        .field("count", &Syokai::count)
        .field("kidou", &Syokai::kidou)
        .field("Syote", &Syokai::Syote)
        .field("WaitSpeed", &Syokai::WaitSpeed);
}

void Syokai::onSceneStart() {
    engine::SaveStore& store = world().store();
    const int wolves = wolfListLength();

    store.writeInt(keys::Reload, 0);
    WaitSpeed = 70;
    Syote = store.readInt(keys::Syokai);

    if (store.readInt(keys::Syokai) == 0) {
        store.writeInt(keys::wolfKey(keys::Skin, 0), 1);
        for (int n = 0; n < wolves; ++n) initialiseWolf(n);
        store.writeInt(keys::WolfCount, wolves);
        store.writeInt(keys::Syokai, 1);
    }

    count = savedWolfCount();
    if (count == wolves) return;
    for (int n = count; n < wolves; ++n) initialiseWolf(n);
    store.writeInt(keys::WolfCount, wolves);
}

// The number of wolves is the length of the speed list. Lists of unequal
// length are a content mistake: rather than read past the end of a shorter
// list, only the wolves all three lists describe are initialised.
int Syokai::wolfListLength() {
    const std::size_t wolves = std::min({SpeedList.size(), PowerList.size(), LifeList.size()});
    if (wolves != SpeedList.size() || wolves != PowerList.size() || wolves != LifeList.size()) {
        world().log().write("Syokai on \"" + object().name() + "\": SpeedList, PowerList and LifeList have " +
                            std::to_string(SpeedList.size()) + ", " + std::to_string(PowerList.size()) + " and " +
                            std::to_string(LifeList.size()) + " entries; initialising " + std::to_string(wolves) +
                            " wolves");
    }
    return static_cast<int>(wolves);
}

// "WolfCount" outside 0 to the number of wolves comes from an edited or
// damaged save; it is read as the nearest of those, so no wolf number below
// 0 or past the lists is ever used. A count above the lists keeps its
// meaning (nothing to initialise, the count is lowered).
std::int32_t Syokai::savedWolfCount() {
    const std::int32_t saved = world().store().readInt(keys::WolfCount);
    if (saved >= 0) return saved;
    world().log().write("Syokai: \"WolfCount\" reads " + std::to_string(saved) + "; taken as 0");
    return 0;
}

void Syokai::initialiseWolf(int n) {
    engine::SaveStore& store = world().store();
    const auto i = static_cast<std::size_t>(n);
    store.writeInt(keys::wolfKey(keys::Speed, n), SpeedList[i]);
    store.writeInt(keys::wolfKey(keys::Power, n), PowerList[i]);
    store.writeInt(keys::wolfKey(keys::Life, n), LifeList[i]);
    store.writeInt(keys::wolfKey(keys::Level, n), 1);
    world().log().write(std::to_string(store.readInt(keys::wolfKey(keys::Speed, n))));
}

}  // namespace game
