// The shipped home screen: the labels in both languages, the taps a closed
// panel no longer takes, and the coin offer's events in order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/save/save.h"
#include "engine/services/ads/ad_simulator.h"
#include "engine/services/analytics/analytics_record.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/game_world.h"
#include "game/shop/daily_reward.h"
#include "tests/support/temp_dir.h"

namespace {

using testing::ElementsAre;

// Each test builds a full game world on the home screen, works it as a player would and checks
// texts, buttons, coins and logged events. The constructor fixes the clock and the language before
// the scene starts, so results don't depend on the machine. A test then presses buttons by object
// name and calls seconds() to let animations and adverts run before it looks. Every Home has its
// own data folder, so two worlds in different languages can stand side by side without sharing a
// save.
struct Home {
    // Declared before the world so that it is destroyed after it: the world was given this
    // folder's path and must not outlive it.
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;

    explicit Home(engine::Language language = engine::Language::English) {
        world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, language});
        // The clock is set before the scene is loaded, so anything that reads the date while the
        // screen starts sees 1 May 2024, 10:00.
        world->device().clock.set({2024, 5, 1, 10, 0, 0});
        world->loadScene("Home");
        world->runSceneStarts();
    }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest whole step, since the division may land just under one.
        // With steps of 0.02 s, 0.6 s gives 30 ticks and 5.1 s gives 255.
        for (int i = 0; i < static_cast<int>(s / engine::Time::kPhysicsStep + 0.5); ++i)
            world->tick(engine::Time::kPhysicsStep);
    }
    engine::SceneObject& object(const char* name) { return *world->findIncludingHidden(name); }
    engine::UiText& text(const char* name) { return *object(name).getComponent<engine::UiText>(); }
    // A failed assertion here leaves only this helper, not the calling test, which goes on with
    // its next line. The name in the message tells which button refused.
    void press(const char* name) { ASSERT_TRUE(object(name).getComponent<engine::UiButton>()->press()) << name; }
    // This asks which button would take a tap at the centre of the named object, which may be
    // another button lying over it or none. Tests compare the pointer with the named object's own
    // button.
    engine::UiButton* buttonOver(const char* name) {
        return engine::buttonAt(*world, engine::canvasBox(object(name)).centre());
    }
    const std::vector<std::string>& events() { return engine::analyticsRecord(*world)->events(); }
};

TEST(HomeScreen, TheFiveLabelsFollowTheDeviceLanguage) {
    struct Label {
        const char* name;
        const char* japanese;
        const char* english;
    };
    const Label labels[] = {{"PlayT", "プレイ", "PLAY"},
                            {"MenuT", "メニュー", "MENU"},
                            {"SkinT", "スキン", "SKINS"},
                            {"StageT", "ステージ", "STAGES"},
                            {"HauntingT", "ハンティング", "HAUNTING"}};
    // Both worlds live through the whole loop, so each label is checked in the two languages side
    // by side.
    Home japanese(engine::Language::Japanese);
    Home english(engine::Language::English);
    for (const Label& l : labels) {
        EXPECT_EQ(japanese.text(l.name).text, l.japanese) << l.name;
        EXPECT_EQ(japanese.text(l.name).font, "Arial.ttf") << l.name;
        EXPECT_EQ(japanese.text(l.name).fontSize, 50) << l.name;
        EXPECT_TRUE(japanese.text(l.name).fit) << l.name << ": the label fills its button";
        EXPECT_EQ(english.text(l.name).text, l.english) << l.name;
        EXPECT_EQ(english.text(l.name).font, engine::kDefaultFont) << l.name << ": the placed font";
        // In English the size is the one placed in the scene, so the test only asks that there is
        // one.
        EXPECT_NE(english.text(l.name).fontSize, 0) << l.name;
    }
}

TEST(HomeScreen, TheOfferAndDailyTextsTakeTheirJapaneseSizesInTheBuiltInFont) {
    struct Sized {
        const char* name;
        const char* japanese;
        int size;
    };
    const Sized texts[] = {{"Message", "期間限定\nコイン10枚ゲット!!", 100},
                           {"TitleT", "デイリーリワード!!", 100},
                           {"R1T", "コイン10枚", 80},
                           {"R2T", "コイン20枚", 80},
                           {"R3T", "コイン50枚", 80}};
    Home japanese(engine::Language::Japanese);
    Home english(engine::Language::English);
    for (const Sized& t : texts) {
        EXPECT_EQ(japanese.text(t.name).text, t.japanese) << t.name;
        EXPECT_EQ(japanese.text(t.name).font, "Arial.ttf") << t.name;
        EXPECT_EQ(japanese.text(t.name).fontSize, t.size) << t.name;
        // Only the font is compared for English here, because the sizes in the table belong to the
        // Japanese texts.
        EXPECT_EQ(english.text(t.name).font, engine::kDefaultFont) << t.name;
    }
    EXPECT_EQ(english.text("Message").text, "GET 10 Coins\nby watch ads!!");
    EXPECT_EQ(english.text("TitleT").text, "Daily Reward!!") << "the daily texts stay as placed in English";
}

// A closed panel stays shown for its closing animation; once faded out its
// buttons must not take the taps meant for what is drawn under it.
TEST(HomeScreen, APanelFadedOutTakesNoTaps) {
    Home home;
    home.seconds(0.5);
    EXPECT_EQ(home.buttonOver("PlayButton"), home.object("PlayButton").getComponent<engine::UiButton>());
    home.press("SettingsButton");
    home.seconds(0.6);
    // Any other answer passes, whether another button lies at that spot or none does.
    EXPECT_NE(home.buttonOver("PlayButton"), home.object("PlayButton").getComponent<engine::UiButton>())
        << "the home panel has moved out";
    EXPECT_EQ(home.buttonOver("PrivacyButton"), home.object("PrivacyButton").getComponent<engine::UiButton>());
    home.press("CloseSettingsButton");
    home.seconds(0.6);
    // Since the panel still counts as shown, isShown() cannot tell whether it takes taps. The two
    // hit tests below do: PLAY must be reachable again and the privacy button must not be.
    EXPECT_TRUE(home.object("Settings").isShown()) << "closing leaves the panel shown";
    EXPECT_EQ(home.buttonOver("PlayButton"), home.object("PlayButton").getComponent<engine::UiButton>());
    EXPECT_NE(home.buttonOver("PrivacyButton"), home.object("PrivacyButton").getComponent<engine::UiButton>());
}

TEST(HomeScreen, AnEarnedCoinRewardLogsItsThreeEventsInOrder) {
    Home home;
    // Starting from 5 coins rather than none shows that the reward of 10 is added to the balance,
    // giving 15, and does not replace it.
    home.world->store().writeInt("Coins", 5);
    home.seconds(1);
    home.press("FreeCoinsButton");
    home.press("WatchButton");
    home.seconds(5.1);
    // The rest of the test needs the advert to have been closed, so a refusal stops it here. The
    // 0.1 s that follow are five ticks for the world to act on the closing.
    ASSERT_TRUE(engine::adSimulator(*home.world)->closeShown());
    home.seconds(0.1);
    // ElementsAre wants exactly these three, so an extra event logged since the world was made
    // would fail the test as well.
    EXPECT_THAT(home.events(), ElementsAre("OpenCoinRewardMugen", "StartCoinMugen", "CoinRewardMugen"));
    EXPECT_EQ(home.world->store().readInt("Coins"), 15);
    EXPECT_EQ(home.text("Coins").text, "15");
    EXPECT_FALSE(home.object("CanvasCR").isShown());
}

TEST(DailyReward, TheDateTextHasNoLeadingZeros) {
    struct Case {
        engine::LocalDateTime date;
        const char* text;
    };
    // Single digits stay single and two digits stay whole, as 2024/1/5 and 2025/12/31 show. The
    // time of day has no effect: one second before midnight on 7 March still gives 2024/3/7.
    const Case cases[] = {{{2024, 1, 5, 0, 0, 0}, "2024/1/5"},
                          {{2024, 3, 7, 23, 59, 59}, "2024/3/7"},
                          {{2025, 12, 31, 12, 0, 0}, "2025/12/31"},
                          {{2026, 10, 1, 8, 30, 0}, "2026/10/1"}};
    for (const Case& c : cases) EXPECT_EQ(game::DailyReward::DateTimeString(c.date), c.text);
}

}  // namespace
