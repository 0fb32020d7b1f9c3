// The results panel's labels and the area titles in the device language:
// Japanese wording in the built-in font at the table's sizes, or English
// wording in the font and size the scene placed.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_text.h"
#include "game/stage/play_texts.h"
#include "tests/unit/stage_screen_world.h"

namespace {

using stage_screen_test::StageScreenWorld;

// One row is one text object of the stage screen with the wording expected in each language. Only
// the Japanese size is held here, since in English the size is whatever the scene placed.
struct Label {
    const char* object;
    const char* japanese;
    int japaneseSize;
    const char* english;
};

const Label kLabels[] = {
    {"NextT", "次へ", 40, "NEXT"},
    {"RetryT", "リトライ", 40, "RETRY"},
    {"SkipT", "スキップ", 28, "SKIP"},
    {"CoinT", "コイン3倍", 40, "X3COINS"},
    {"NewSkinT", "新しい仲間\n- Orugaron -", 100, "New Wolf!!\n- Orugaron -"},
    {"GiftT", "無料オファー!!\n- Tundra -", 80, "Special Offer!!\n- Tundra -"},
    {"S1T", "始まりの森", 120, "Oblivion Forest"},
    {"S2T", "失われた山脈", 120, "Lost Mountain"},
    {"S3T", "封じられた丘", 120, "Sealed Hill"},
};

// The object must be findable by this name and carry a UI text, as neither result is checked.
engine::UiText& text(engine::World& world, const char* name) { return *world.find(name)->getComponent<engine::UiText>(); }

TEST(StageScreenTexts, AJapaneseDeviceGetsJapaneseLabelsInTheBuiltInFontAtTheTablesSizes) {
    StageScreenWorld app(engine::Language::Japanese);
    engine::World& world = app.start();
    for (const Label& label : kLabels) {
        const engine::UiText& t = text(world, label.object);
        EXPECT_EQ(t.text, label.japanese) << label.object;
        EXPECT_EQ(t.font, "Arial.ttf") << label.object;
        EXPECT_EQ(t.fontSize, label.japaneseSize) << label.object;
    }
}

// The sizes checked here differ from the Japanese ones, 55 against 40 for NextT and 130 against
// 120 for S3T, so a Japanese size applied by mistake would be noticed.
TEST(StageScreenTexts, AnyOtherDeviceGetsEnglishLabelsInThePlacedFontAndSize) {
    StageScreenWorld app(engine::Language::English);
    engine::World& world = app.start();
    for (const Label& label : kLabels) EXPECT_EQ(text(world, label.object).text, label.english) << label.object;
    EXPECT_EQ(text(world, "NextT").font, "Rounded.ttf");
    EXPECT_EQ(text(world, "NextT").fontSize, 55);
    EXPECT_EQ(text(world, "RetryT").font, std::string(engine::kDefaultFont));
    EXPECT_EQ(text(world, "RetryT").fontSize, 44);
    EXPECT_EQ(text(world, "S3T").font, "Rounded.ttf");
    EXPECT_EQ(text(world, "S3T").fontSize, 130);
}

TEST(StageScreenTexts, ATextTheSceneLeftUnsetIsNamedAndTheRestAreStillLabelled) {
    StageScreenWorld app(engine::Language::English);
    engine::World& world = app.start();
    engine::SceneObject& labels = world.createObject("MoreLabels");
    // Hidden while the component is added, so that it does not start before its one reference is
    // set; it is shown again once that is done.
    labels.setShown(false);
    auto& more = labels.addComponent<game::PlayTexts>();
    // CoinT is pointed at the area title S1T, which already reads "Oblivion Forest". Its change to
    // "X3COINS" can only come from this second component, and shows that the unset texts did not
    // stop it from labelling the one it has.
    more.CoinT = engine::ComponentRef<engine::UiText>(&text(world, "S1T"));
    labels.setShown(true);
    world.runSceneStarts();
    EXPECT_TRUE(world.log().contains("PlayTexts on \"MoreLabels\": no UI text set for NextT"));
    EXPECT_TRUE(world.log().contains("PlayTexts on \"MoreLabels\": no UI text set for GiftT"));
    EXPECT_FALSE(world.log().contains("PlayTexts on \"MoreLabels\": no UI text set for CoinT"));
    EXPECT_EQ(text(world, "S1T").text, "X3COINS");
}

}  // namespace
