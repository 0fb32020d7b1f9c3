// The row of fires as the stages place it: all dark at first, then one fire
// lit at a time for `speed` + 101 steps, in order and over again; a row of
// one fire lights and puts it out in the same step. The damage volume goes
// with the lit fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/fire_disp.h"
#include "tests/unit/objects_test_world.h"

namespace {

using objects_test::Heard;
using objects_test::ObjectsWorld;
using objects_test::Vec3;

const char* const kFires[] = {"Fire1", "Fire2", "Fire3"};

struct Row {
    ObjectsWorld w;
    engine::SceneObject& root;
    game::FireDisp& fires;

    explicit Row(std::int32_t speed, std::size_t fireCount = 3)
        : root(w.place("FireRow", Vec3(0, 0, 20))), fires(*root.getComponent<game::FireDisp>()) {
        fires.speed = speed;  // as the stage would set it, before the scene starts
        fires.Fires.resize(fireCount);
    }
    // The lit fire's index, -1 when all are dark, -2 when more than one is lit.
    int lit() const {
        int found = -1;
        for (int i = 0; i < 3; ++i) {
            if (!root.findChild(kFires[i])->isShown()) continue;
            found = found == -1 ? i : -2;
        }
        return found;
    }
};

class FireRowSpeeds : public testing::TestWithParam<std::int32_t> {};

TEST_P(FireRowSpeeds, LightOneFireAtATimeInOrderAndStartOver) {
    const std::int32_t speed = GetParam();
    const int period = speed + 101;
    Row row(speed);
    row.w.steps(1);
    EXPECT_EQ(row.lit(), -1) << "all dark from the start";

    struct Change {
        int step;
        int lit;
        std::size_t fireRowLines;
    };
    // Step counts from the scene start: the first change after a whole period.
    const Change changes[] = {{period, 0, 1}, {2 * period, 1, 1}, {3 * period, 2, 1}, {4 * period, 0, 2}};
    int at = 1;
    int before = -1;
    for (const Change& change : changes) {
        row.w.steps(change.step - 1 - at);
        EXPECT_EQ(row.lit(), before) << "one step before step " << change.step;
        row.w.steps(1);
        at = change.step;
        EXPECT_EQ(row.lit(), change.lit) << "at step " << change.step;
        EXPECT_EQ(row.w.debugCount("RFE"), change.fireRowLines) << "at step " << change.step;
        before = change.lit;
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, FireRowSpeeds, testing::Values(0, 20));

TEST(FireRow, ASingleFireIsLitAndPutOutInTheSameStep) {
    Row row(0, 1);
    for (int step = 1; step <= 303; ++step) {
        row.w.steps(1);
        ASSERT_FALSE(row.root.findChild("Fire1")->isShown()) << "step " << step;
    }
    EXPECT_EQ(row.w.debugCount("RFE"), 3u) << "once every 101 steps";
}

TEST(FireRow, TheWolfIsInDamageOnlyWhileItsFireBurns) {
    Row row(0);
    engine::SceneObject& wolf = row.w.wolf(row.root.findChild("Fire2")->transform().position());
    Heard& heard = wolf.addComponent<Heard>();
    row.w.steps(201);
    EXPECT_EQ(heard.count("entered:Damage"), 0) << "fire 2 is still dark";
    row.w.steps(1);
    EXPECT_EQ(heard.count("entered:Damage"), 1) << "fire 2 lit on step 202";
    row.w.steps(101);
    EXPECT_EQ(heard.count("left:Damage"), 1) << "and out on step 303";
}

}  // namespace
