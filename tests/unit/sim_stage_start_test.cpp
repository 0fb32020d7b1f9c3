// Opening a stage directly (pawdo --stage N, pawdo-sim validate): a normal
// run of stage N on the stage scene, whatever mode the save was in, played
// by wolf 0 at level 1 on a fresh save.
#include <gtest/gtest.h>

#include "app/sim/stage_start.h"
#include "engine/save/save.h"
#include "engine/services/analytics/analytics_record.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(StagePreview, OpensANormalRunOfTheStage) {
    for (const std::int32_t stage : {0, 12, 27}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        testing_support::TempDir data;
        auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, data.path(), 1, engine::Language::English});
        world->store().writeInt("PorM", 1);  // left in a mission replay
        world->store().writeInt("Mission", 3);
        sim::startStageDirectly(*world, stage);
        world->tick(engine::Time::kPhysicsStep);

        EXPECT_EQ(world->sceneName(), "SampleScene");
        engine::SaveStore& store = world->store();
        EXPECT_EQ(store.readInt("Now"), stage);
        EXPECT_EQ(store.readInt("PorM"), 0);
        EXPECT_EQ(store.readInt("Skin"), 0);
        EXPECT_EQ(store.readInt("Level0"), 1);
        EXPECT_TRUE(engine::analyticsRecord(*world)->contains("Start" + std::to_string(stage)));
    }
}

}  // namespace
