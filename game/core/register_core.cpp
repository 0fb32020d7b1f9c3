#include "game/core/register_core.h"

#include "game/core/dont_dest.h"
#include "game/core/syokai.h"

namespace game {

void registerCoreClasses(engine::ComponentRegistry& registry) {
    registry.add<DontDest>("DontDest");
    registry.add<DontDest2>("DontDest2");
    registry.add<DontDest3>("DontDest3");
    registry.add<DontDest4>("DontDest4");
    registry.add<Syokai>("Syokai");
}

}  // namespace game
