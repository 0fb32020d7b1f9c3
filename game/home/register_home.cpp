#include "game/home/register_home.h"

#include "game/home/local_push_test.h"

namespace game {

void registerHomeClasses(engine::ComponentRegistry& registry) {
    registry.add<LocalPushTest>("LocalPushTest");
}

}  // namespace game
