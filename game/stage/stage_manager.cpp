#include "game/stage/stage_manager.h"

#include "engine/content/component_registry.h"
#include "engine/render/scene_looks.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/stage/stage_sky.h"
#include "game/stage/stage_template_choice.h"

namespace game {

void StageManager::describe(engine::ClassBuilder<StageManager>& d) {
    d.field("sky1", &StageManager::sky1)
        .field("sky2", &StageManager::sky2)
        .field("sky3", &StageManager::sky3)
        .startOrder(StageManager::kStartOrder);
}

void StageManager::onSceneStart() {
    pm = world().store().readInt(keys::PorM);
    startStageMusic();
    readStageNumber();
    placeStage();
    setSkyAndFog();
    world().time().timeScale = 1;
}

void StageManager::startStageMusic() {
    BGMManager* sound = findBGMManager(world());
    if (!sound) {
        world().log().write("StageManager: no sound manager \"BGMManager\" for the stage music");
        return;
    }
    sound->PlayBGM1();
}

void StageManager::readStageNumber() {
    engine::SaveStore& store = world().store();
    if (pm != 0) {
        now = store.readInt(keys::Mission);
        return;
    }
    now = store.readInt(keys::Now);
    world().log().write("RNOE");
    world().log().write(std::to_string(now));
}

// A number without a template of its own gets another stage's template (and
// keeps its own sky); one line says which was placed instead.
void StageManager::placeStage() {
    const StageTemplateChoice choice = chooseStageTemplate(world().content(), now);
    const std::string wanted = stageTemplateName(now);
    if (!choice.name) {
        world().log().write("StageManager: no stage template \"" + wanted +
                            "\" and no \"S0\" to fall back on; no stage placed");
        // Cleared so that the reference names no object; the sky and fog are still set afterwards.
        Stage = engine::ObjectRef();
        return;
    }
    if (choice.wrapped)
        world().log().write("StageManager: no stage template \"" + wanted + "\"; placed \"" + *choice.name +
                            "\" instead");
    Stage = world().place(*choice.name, engine::Vec3(0, 0, 0), engine::kIdentityRotation).ref();
}

void StageManager::setSkyAndFog() {
    const StageSky sky = skyForStage(now);
    engine::RenderSettings& render = engine::sceneLooks(world()).settings();
    render.skybox = sky.band == 1 ? sky1 : sky.band == 2 ? sky2 : sky3;
    render.palette = sky.palette;
    render.fog = true;
    render.fogColour = sky.fogColour;
}

}  // namespace game
