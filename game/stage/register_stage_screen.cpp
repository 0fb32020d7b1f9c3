#include "game/stage/register_stage_screen.h"

#include "game/stage/camera_work2.h"
#include "game/stage/card_rows.h"
#include "game/stage/play_texts.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_number_text.h"
#include "game/stage/stage_text.h"
#include "game/stage/test_contoller.h"
#include "game/stage/tutorial_hint.h"

namespace game {

void registerStageScreenClasses(engine::ComponentRegistry& registry) {
    registry.add<StageManager>("StageManager");
    // The camera finds what it follows itself; it has no field a scene sets.
    registry.add<CameraWork2>("CameraWork2");
    registry.add<CardRows>("CardRows");
    registry.add<PlayTexts>("PlayTexts");
    registry.add<StageText>("StageText");
    registry.add<StageNumberText>("StageNumberText");
    registry.add<TutorialHint>("TutorialHint");
    registry.add<TestContoller>("TestContoller");
}

}  // namespace game
