// The rim under an outlined text: a glyph's coverage grown by the outline's width.
#include <gtest/gtest.h>

#include "engine/render/glyph_rim.h"

namespace {

using engine::Coverage;

int at(const Coverage& c, int x, int y) { return c.alpha[static_cast<std::size_t>(y * c.width + x)]; }

// A solid dot of one pixel in the middle of a 3 by 3 glyph.
Coverage dot() { return {3, 3, {0, 0, 0, 0, 255, 0, 0, 0, 0}}; }

TEST(GlyphRim, AWholePixelOfOutlineGrowsTheInkOnePixelEveryWayRoundAndSquareCornersLessSo) {
    const Coverage rim = engine::grownBy(dot(), 1.0f);
    ASSERT_EQ(rim.width, 5);
    ASSERT_EQ(rim.height, 5);
    EXPECT_EQ(at(rim, 2, 2), 255) << "the ink itself";
    for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}}) EXPECT_EQ(at(rim, x, y), 255) << x << "," << y;
    // A diagonal neighbour is 1.41 away: the rim reaches 0.59 of the way past 0.41.
    EXPECT_EQ(at(rim, 1, 1), 149);
    EXPECT_EQ(at(rim, 0, 2), 0) << "two pixels out is past the rim";
}

TEST(GlyphRim, AFractionOfAPixelGivesASoftEdgeAndNoOutlineChangesNothing) {
    const Coverage soft = engine::grownBy(dot(), 0.25f);
    ASSERT_EQ(soft.width, 5);
    EXPECT_EQ(at(soft, 2, 2), 255) << "the ink itself stays whole";
    EXPECT_EQ(at(soft, 3, 2), 64) << "a quarter pixel of rim covers a quarter of the next pixel";
    EXPECT_EQ(at(soft, 3, 3), 0) << "and none of the diagonal one";
    const Coverage most = engine::grownBy(dot(), 0.75f);
    EXPECT_EQ(at(most, 3, 2), 191);
    const Coverage none = engine::grownBy(dot(), 0.0f);
    EXPECT_EQ(none.width, 3);
    EXPECT_EQ(none.alpha, dot().alpha);
}

}  // namespace
