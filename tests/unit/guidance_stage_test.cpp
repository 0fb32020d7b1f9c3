// Guidance on the stage screen, with the shipped tower and scene: a tower
// out of view gets a pointer and one in view none; a hit that scatters a
// tower but not its marked piece makes the mark pulse and says the tower
// still stands, in the device language, while the counter stays.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/guidance/target_pointers.h"
#include "game/guidance/tower_mark.h"
#include "tests/unit/stage_controller_world.h"

namespace {

using stage_controller_test::StagePlayWorld;

struct TowerStage : StagePlayWorld {
    engine::ObjectRef tower;

    TowerStage(engine::Vec3 at, engine::Language language = engine::Language::English) : StagePlayWorld(language) {
        writeKey("Tuto", 1);
        enterStage([&](engine::World& w) { tower = w.place("Tower", at, engine::kIdentityRotation).ref(); });
        frames(2);
    }
    engine::SceneObject& piece(std::string_view name) { return *tower->findChild(name); }
    game::TowerMark& mark() { return *piece("Base").findChild("Mark")->getComponent<game::TowerMark>(); }
    std::size_t pointersShown() {
        return anyObject("TowerPointers").getComponent<game::TargetPointers>()->shownCount();
    }
    void shove(std::string_view name, engine::Vec3 by) {
        engine::SceneObject& p = piece(name);
        p.transform().setPosition(p.transform().position() + by);
    }
};

TEST(GuidanceStage, ATowerOutOfViewHasAPointerAndOneInViewNone) {
    struct Case {
        const char* what;
        engine::Vec3 at;
        std::size_t pointers;
    };
    for (const Case& c : {Case{"ahead of the wolf", {0, 0, 8}, 0}, Case{"behind the camera", {0, 0, -20}, 1},
                          Case{"far off to the side", {60, 0, 5}, 1}}) {
        SCOPED_TRACE(c.what);
        TowerStage stage(c.at);
        stage.seconds(0.6);  // pointers gather their targets twice a second
        EXPECT_EQ(stage.pointersShown(), c.pointers);
    }
}

TEST(GuidanceStage, TwoTowersTheSameWayGetPointersSideBySide) {
    StagePlayWorld stage;
    stage.writeKey("Tuto", 1);
    stage.enterStage([](engine::World& w) {
        w.place("Tower", {-1, 0, -30}, engine::kIdentityRotation);
        w.place("Tower", {1, 0, -30}, engine::kIdentityRotation);
    });
    stage.seconds(0.6);
    const auto at = stage.anyObject("TowerPointers").getComponent<game::TargetPointers>()->shownPositions();
    ASSERT_EQ(at.size(), 2u);
    const float width = stage.anyObject("TargetPointer").getComponent<engine::UiRect>()->size.x;
    EXPECT_GE(glm::distance(at[0], at[1]), width - 25) << "apart but for their nods";
}

TEST(GuidanceStage, AScatteredTowerWhoseMarkedPieceStandsSaysSoAndStillCounts) {
    struct Case {
        engine::Language language;
        const char* words;
    };
    for (const Case& c : {Case{engine::Language::English, "Still standing!"}, Case{engine::Language::Japanese, "まだ倒れていない！"}}) {
        TowerStage stage({0, 0, 12}, c.language);
        EXPECT_FALSE(stage.text("StillStanding").isEnabled()) << "nothing to say before a hit";
        stage.shove("Top", {1.5f, -1, 0});
        stage.shove("Middle", {-1.2f, -0.5f, 0});
        stage.frames(2);
        EXPECT_TRUE(stage.text("StillStanding").isEnabled());
        EXPECT_EQ(stage.text("StillStanding").text, c.words);
        EXPECT_TRUE(stage.mark().isPulsing());
        EXPECT_TRUE(stage.tower) << "the marked piece has not gone 2 units";
        EXPECT_EQ(stage.text("TCount").text, "0/1");
        stage.seconds(2);
        EXPECT_FALSE(stage.text("StillStanding").isEnabled()) << "the words go after a moment";
        EXPECT_FALSE(stage.mark().isPulsing());
    }
}

TEST(GuidanceStage, AMarkedPieceKnockedAwayBreaksTheTowerWithoutTheCue) {
    TowerStage stage({0, 0, 12});
    stage.shove("Base", {2.5f, 0, 0});
    stage.shove("Middle", {2.5f, 0, 0});
    stage.frames(2);
    EXPECT_FALSE(stage.tower);
    EXPECT_EQ(stage.text("TCount").text, "1/1");
    EXPECT_FALSE(stage.text("StillStanding").isEnabled());
}

}  // namespace
