#include "game/objects/fire_disp.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/objects/object_debug_lines.h"

namespace game {

void FireDisp::describe(engine::ClassBuilder<FireDisp>& d) {
    d.field("Fires", &FireDisp::Fires)
        .field("count", &FireDisp::count)
        .field("speed", &FireDisp::speed)
        .field("k", &FireDisp::k)
        .startOrder(FireDisp::kStartOrder);
}

namespace {

constexpr std::int32_t kBaseSteps = 100;

}  // namespace

void FireDisp::onSceneStart() {
    checkFires();
    for (std::size_t i = 0; i < Fires.size(); ++i) setShown(i, false);
    count = 0;
    k = 0;
}

void FireDisp::onPhysicsStep() {
    if (Fires.empty()) return;  // told at scene start
    count = count + 1;
    if (count <= speed + kBaseSteps) return;
    const auto next = static_cast<std::size_t>(k);
    setShown(next, true);
    if (k > 0) {
        setShown(next - 1, false);
    } else {
        world().log().write(object_lines::FireRowAgain);
        setShown(Fires.size() - 1, false);
    }
    count = 0;
    k = k + 1;
    if (k == static_cast<std::int32_t>(Fires.size())) k = 0;
}

void FireDisp::setShown(std::size_t index, bool shown) {
    if (engine::SceneObject* fire = Fires[index].get()) fire->setShown(shown);
}

// A row without fires has nothing to light, and an entry without an object
// lights nothing: both are content mistakes, told once here.
void FireDisp::checkFires() {
    const std::string where = "FireDisp on \"" + object().name() + "\": ";
    if (Fires.empty()) world().log().write(where + "no fires to light");
    for (std::size_t i = 0; i < Fires.size(); ++i) {
        if (!Fires[i]) world().log().write(where + "fire " + std::to_string(i) + " refers to no object");
    }
}

}  // namespace game
