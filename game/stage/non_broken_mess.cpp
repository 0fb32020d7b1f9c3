/*
 * Finds the message text at scene start and empties it, fills it when the wolf enters the volume
 * and empties it again when the wolf leaves. The same two events restyle the tower counter. The
 * two effects are independent: with no message the counter still changes, and with no counter the
 * message still works.
 */
#include "game/stage/non_broken_mess.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "game/stage/controller.h"
#include "game/stage/stage_colours.h"

namespace game {

namespace {

bool isWolf(const engine::Collider& other) { return other.object().hasTag("Player"); }

}  // namespace

void NonBrokenMess::onSceneStart() {
    engine::SceneObject* message = world().find("NonBroken");
    // A missing object and an object without a UiText both end as an empty reference, so the one
    // check below covers both.
    NonBroken = engine::ComponentRef<engine::UiText>(message ? message->getComponent<engine::UiText>() : nullptr);
    if (!NonBroken) {
        world().log().write("NonBrokenMess on \"" + object().name() + "\": no shown scene object \"NonBroken\" with a UiText");
        return;
    }
    NonBroken->text.clear();
}

// Shown whenever the wolf enters, towers left or not: the stages place the
// volume where it only matters while the goal wall stands.
void NonBrokenMess::onTriggerEntered(engine::Collider& other) {
    if (!isWolf(other)) return;
    if (NonBroken) {
        if (world().device().language == engine::Language::Japanese) {
            NonBroken->font = std::string(engine::kBuiltInFont);
            NonBroken->text = "すべての塔を\n壊そう";
        } else {
            NonBroken->text = "Break\nall the towers";
        }
    }
    styleTowerCounter(stage_colours::Warning, kWarningSize);
}

void NonBrokenMess::onTriggerLeft(engine::Collider& other) {
    if (!isWolf(other)) return;
    if (NonBroken) NonBroken->text.clear();
    styleTowerCounter(stage_colours::Normal, kNormalSize);
}

void NonBrokenMess::styleTowerCounter(const engine::Colour& colour, std::int32_t size) {
    // The counter is looked up through the Controller on every call and not kept. A missing link
    // at any of the three steps ends in the same log line.
    engine::SceneObject* wolf = world().find("Wolf");
    Controller* controller = wolf ? wolf->getComponent<Controller>() : nullptr;
    engine::UiText* counter = controller ? controller->ZanTower.get() : nullptr;
    if (!counter) {
        world().log().write("NonBrokenMess on \"" + object().name() + "\": no tower counter of a Controller on \"Wolf\"");
        return;
    }
    counter->colour = colour;
    counter->fontSize = size;
}

}  // namespace game
