// All nine wolves read as wolves at phone size: upright pointed ears (no
// round bear ears), a muzzle, a full bushy tail (no thin or curled-up one),
// on the game's rounder build with a bigger head on a shorter body.
#include <gtest/gtest.h>

#include "game/looks/wolf_design.h"

namespace {

TEST(WolfDesigns, EveryWolfHasPointedEarsAMuzzleAndABushyTailOnTheRounderBuild) {
    ASSERT_EQ(game::wolfDesignCount(), 9);
    for (std::int32_t look = 0; look < game::wolfDesignCount(); ++look) {
        const game::WolfBuild& b = game::wolfDesign(look).build;
        EXPECT_NE(b.earShape, game::EarShape::Round) << "wolf " << look;
        EXPECT_GE(b.ears, 0.9f) << "wolf " << look << ": ears that show";
        EXPECT_GE(b.snout, 0.9f) << "wolf " << look << ": a muzzle, not a flat face";
        EXPECT_TRUE(b.tailShape == game::TailShape::Brush || b.tailShape == game::TailShape::Plume) << "wolf " << look;
        EXPECT_GE(b.tail, 1.0f) << "wolf " << look << ": a full tail";
        EXPECT_GE(b.head, 1.25f) << "wolf " << look << ": the bigger head";
        EXPECT_LT(b.length, 1.0f) << "wolf " << look << ": the shorter body";
    }
}

}  // namespace
