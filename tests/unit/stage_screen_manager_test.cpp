// The stage loader of the stage screen on fixture stage templates: which
// template it places for the play mode and stage number, the sky and fog by
// band, normal speed, the stage music, the order against the player
// controller, and what it does for a stage number without a template.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/scene_looks.h"
#include "engine/scene/scene_object.h"
#include "game/audio/source_roles.h"
#include "game/stage/stage_manager.h"
#include "tests/unit/stage_screen_world.h"

namespace {

using engine::Colour;
using stage_screen_test::Stages;
using stage_screen_test::StageScreenWorld;

const Colour kForestFog{0.68f, 0.58f, 0.46f, 1};
const Colour kMountainFog{0.9f, 0.9f, 0.9f, 1};
const Colour kHillFog{0.68f, 0.48f, 0.45f, 1};

game::StageManager& manager(engine::World& world) {
    return *world.find("StageManager")->getComponent<game::StageManager>();
}

TEST(StageScreenManager, AFreshStoreLoadsStageZeroAtTheOriginUnderTheForestSky) {
    StageScreenWorld app;
    engine::World& world = app.start();
    game::StageManager& loader = manager(world);
    EXPECT_EQ(loader.pm, 0);
    EXPECT_EQ(loader.now, 0);
    ASSERT_TRUE(loader.Stage);
    EXPECT_EQ(loader.Stage->name(), "S0");
    EXPECT_NE(world.find("Floor0"), nullptr);
    EXPECT_EQ(loader.Stage->transform().position(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(loader.Stage->transform().rotation(), engine::kIdentityRotation);
    EXPECT_EQ(engine::sceneLooks(world).settings().skybox, "sky1");
    EXPECT_TRUE(engine::sceneLooks(world).settings().fog);
    EXPECT_EQ(engine::sceneLooks(world).settings().fogColour, kForestFog);
    EXPECT_EQ(world.log().lines(), (std::vector<std::string>{"RNOE", "0"}));
}

TEST(StageScreenManager, TheSkyAndFogFollowTheBandsOfStageNumbers) {
    struct Case { int stage; const char* sky; Colour fog; };
    for (const Case& c : {Case{9, "sky1", kForestFog}, Case{10, "sky2", kMountainFog}, Case{19, "sky2", kMountainFog},
                          Case{20, "sky3", kHillFog}}) {
        StageScreenWorld app;
        app.writeKey("Now", c.stage);
        engine::World& world = app.start();
        const std::string stage = "S" + std::to_string(c.stage);
        ASSERT_TRUE(manager(world).Stage) << stage;
        EXPECT_EQ(manager(world).Stage->name(), stage);
        EXPECT_NE(world.find("Floor" + std::to_string(c.stage)), nullptr) << stage;
        EXPECT_EQ(engine::sceneLooks(world).settings().skybox, c.sky) << stage;
        EXPECT_EQ(engine::sceneLooks(world).settings().fogColour, c.fog) << stage;
        EXPECT_EQ(world.log().lines(), (std::vector<std::string>{"RNOE", std::to_string(c.stage)}));
    }
}

// Each area hands the renderer a palette of its own: the same one all
// through a band, another in the next, none the menus' default.
TEST(StageScreenManager, EachAreaHandsTheRendererItsOwnPalette) {
    auto paletteOf = [](int stage) {
        StageScreenWorld app;
        app.writeKey("Now", stage);
        return engine::sceneLooks(app.start()).settings().palette;
    };
    const engine::ScenePalette menus;
    const engine::ScenePalette forest = paletteOf(0), mountain = paletteOf(10), hill = paletteOf(20);
    EXPECT_EQ(paletteOf(9).horizon, forest.horizon);
    EXPECT_EQ(paletteOf(19).keyColour, mountain.keyColour);
    for (const engine::ScenePalette* area : {&forest, &mountain, &hill}) {
        EXPECT_NE(area->horizon, menus.horizon);
        EXPECT_NE(area->keyColour, menus.keyColour);
    }
    EXPECT_NE(forest.horizon, mountain.horizon);
    EXPECT_NE(mountain.horizon, hill.horizon);
    EXPECT_NE(forest.rimColour, hill.rimColour);
}

// Leaving the stage leaves its sky behind: home draws under the defaults.
TEST(StageScreenManager, TheNextSceneStartsFromTheDefaultSkyLightAndFog) {
    StageScreenWorld app;
    app.writeKey("Now", 20);
    engine::World& world = app.start();
    ASSERT_TRUE(engine::sceneLooks(world).settings().fog);
    app.comeFromHome();
    const engine::ScenePalette menus;
    EXPECT_FALSE(engine::sceneLooks(world).settings().fog);
    EXPECT_EQ(engine::sceneLooks(world).settings().skybox, "");
    EXPECT_EQ(engine::sceneLooks(world).settings().palette.horizon, menus.horizon);
    EXPECT_EQ(engine::sceneLooks(world).settings().palette.keyColour, menus.keyColour);
}

TEST(StageScreenManager, AMissionReplayPlaysTheMissionNumberAndLogsNothing) {
    StageScreenWorld app;
    app.writeKey("PorM", 1);
    app.writeKey("Mission", 10);
    app.writeKey("Now", 20);
    engine::World& world = app.start();
    EXPECT_EQ(manager(world).pm, 1);
    EXPECT_EQ(manager(world).now, 10);
    EXPECT_EQ(manager(world).Stage->name(), "S10");
    EXPECT_EQ(world.find("Floor20"), nullptr);
    EXPECT_EQ(engine::sceneLooks(world).settings().skybox, "sky2");
    EXPECT_FALSE(world.log().contains("RNOE"));
    EXPECT_TRUE(world.log().lines().empty());
}

TEST(StageScreenManager, TheStageRunsAtNormalSpeedWithItsMusicWhateverCameBefore) {
    StageScreenWorld app;
    app.comeFromHome();
    app.world->time().timeScale = 0.2f;  // left so by an earlier screen
    engine::World& world = app.enterStage();
    EXPECT_EQ(world.time().timeScale, 1.0f);
    auto sources = world.find("BGMManager")->getComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), static_cast<std::size_t>(game::sources::Count));
    EXPECT_TRUE(sources[game::sources::StageMusic]->isPlaying());
}

// Counts the towers at its scene start, as the player controller collects them.
class TowerCounter : public engine::Component {
public:
    int towersSeen = -1;
    void onSceneStart() override { towersSeen = static_cast<int>(world().findAllWithTag("Tower").size()); }
};

TEST(StageScreenManager, TheStageIsPlacedBeforeAnyOtherSceneStartLooksForItsObjects) {
    StageScreenWorld app;
    app.comeFromHome();
    // Made before the stage screen's objects, so creation order alone would start it first.
    engine::SceneObject& early = app.world->createObject("Early");
    TowerCounter& counter = early.addComponent<TowerCounter>();
    app.world->keepAlive(early);
    app.enterStage();
    EXPECT_EQ(counter.towersSeen, 1);
}

// The stage number has no cap: past the templates that exist, the stage
// wraps round S0, S1, S2 (S9 and above do not count: S3 is missing), and
// keeps the sky of its own number.
TEST(StageScreenManager, AStageWithoutATemplateWrapsRoundTheTemplatesThatExist) {
    struct Case { int stage; const char* placed; const char* sky; };
    for (const Case& c : {Case{5, "S2", "sky1"}, Case{7, "S1", "sky1"}, Case{12, "S0", "sky2"},
                          Case{25, "S1", "sky3"}, Case{-4, "S2", "sky1"}}) {
        StageScreenWorld app;
        app.writeKey("Now", c.stage);
        engine::World& world = app.start();
        const std::string wanted = "S" + std::to_string(c.stage);
        ASSERT_TRUE(manager(world).Stage) << wanted;
        EXPECT_EQ(manager(world).Stage->name(), c.placed) << wanted;
        EXPECT_EQ(manager(world).now, c.stage) << "the stage number itself is kept";
        EXPECT_EQ(engine::sceneLooks(world).settings().skybox, c.sky) << wanted;
        const std::string line = "StageManager: no stage template \"" + wanted + "\"; placed \"" + c.placed + "\" instead";
        EXPECT_EQ(world.log().count(line), 1u) << wanted;
        EXPECT_EQ(world.log().lines().size(), 3u) << "RNOE, the number and that one line";
    }
}

TEST(StageScreenManager, WithNoStageTemplateAtAllNothingIsPlacedAndOneLineSaysSo) {
    StageScreenWorld app(engine::Language::English, Stages::None);
    app.writeKey("Now", 20);
    engine::World& world = app.start();
    EXPECT_FALSE(manager(world).Stage);
    EXPECT_TRUE(world.log().contains("StageManager: no stage template \"S20\" and no \"S0\" to fall back on; no stage placed"));
    EXPECT_EQ(engine::sceneLooks(world).settings().skybox, "sky3");
    EXPECT_EQ(world.time().timeScale, 1.0f);
    app.frames(3);  // and the scene goes on running
    EXPECT_EQ(world.sceneName(), "StageScreen");
}

}  // namespace
