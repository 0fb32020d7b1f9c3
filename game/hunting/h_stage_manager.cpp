#include "game/hunting/h_stage_manager.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"

namespace game {

void HStageManager::describe(engine::ClassBuilder<HStageManager>& d) {
    d.field("pm", &HStageManager::pm)
        .field("HWolf", &HStageManager::HWolf)
        .field("Wolf", &HStageManager::Wolf)
        .startOrder(HStageManager::kStartOrder);
}

void HStageManager::onSceneStart() {
    now = world().store().readInt(keys::HNow);
    if (BGMManager* sound = findBGMManager(world())) sound->PlayBGM1();
    else report("no sound manager \"BGMManager\" to start the stage music");
    world().log().write("F");
    world().log().write(std::to_string(now));
    // An empty entry stops the hiding there: the groups after it stay as placed.
    for (std::size_t i = 0; i < Wolf.size(); ++i) {
        if (!Wolf[i]) {
            report("prey group " + std::to_string(i) + " names no object; the groups after it are not hidden");
            return;
        }
        Wolf[i]->setShown(false);
    }
}

void HStageManager::StartHaunt() {
    const std::int32_t group = groupFor(now, Wolf.size());
    // groupFor gives a negative index only for an empty list, so this check keeps the indexing
    // below in range.
    if (group < 0) return report("no prey groups; the hunt has no prey");
    if (group != now) {
        world().log().write("HStageManager: no prey group for hunting stage " + std::to_string(now) + "; group " +
                            std::to_string(group) + " plays instead");
    }
    const engine::ObjectRef& prey = Wolf[static_cast<std::size_t>(group)];
    if (!prey) return report("prey group " + std::to_string(group) + " names no object; the hunt has no prey");
    prey->setShown(true);
}

std::int32_t HStageManager::groupFor(std::int32_t stage, std::size_t groups) {
    if (groups == 0) return -1;
    const auto count = static_cast<std::int64_t>(groups);
    // A C++ remainder takes the sign of the dividend, so count is added and the remainder taken
    // again: with 5 groups stage 7 gives 2, and stage -1 gives -1 + 5 = 4. The 64-bit type leaves
    // room for the sum.
    const std::int64_t wrapped = ((std::int64_t{stage} % count) + count) % count;
    return static_cast<std::int32_t>(wrapped);
}

void HStageManager::report(const std::string& problem) {
    world().log().write("HStageManager on \"" + object().name() + "\": " + problem);
}

}  // namespace game
