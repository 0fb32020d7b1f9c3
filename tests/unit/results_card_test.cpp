// The results card as a player sees it after a clear: the coins count up
// from 0 to what the stage paid, and on from there to the tripled amount
// once the triple-coins advert pays, never past it and ending exactly on
// the wallet's gain; the card closes up where the paid button was; the
// player's own wolf howls on the card and in the stage.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_rect.h"
#include "tests/unit/stage_controller_world.h"

namespace {

using stage_controller_test::StagePlayWorld;

void clearWithCoins(StagePlayWorld& w, int coins) {
    w.enterStage();
    w.loadAdverts();
    for (int i = 0; i < coins; ++i) w.volume("coin", {0, 0, 0}, {1, 1, 1});
    w.frames(1);
    w.touch("Goal");
}

void watchTripleCoins(StagePlayWorld& w) {
    ASSERT_TRUE(w.press("Bye3"));
    ASSERT_TRUE(w.ads().shown().has_value());
    w.seconds(w.ads().settings().lengthSeconds + 0.1);
    w.ads().closeShown();
}

int numberIn(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        else if (!digits.empty()) break;
    return digits.empty() ? -1 : std::stoi(digits);
}

// The coin text's number on each frame for `seconds`.
std::vector<int> shownCoins(StagePlayWorld& w, double seconds) {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
        w.frames(1);
        shown.push_back(numberIn(w.text("CoinT").text));
    }
    return shown;
}

void expectCountsUp(const std::vector<int>& shown, int from, int to, const std::string& what) {
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.front(), from) << what;
    EXPECT_LT(shown.front(), to) << what << ": it starts below the amount";
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << what << " at frame " << i;
    for (int value : shown) EXPECT_LE(value, to) << what;
    EXPECT_EQ(shown.back(), to) << what;
}

struct CountCase {
    engine::Language language;
    int coins;
    bool triple;
    const char* finalText;
};

TEST(ResultsCard, TheCoinsCountUpToExactlyWhatWasPaid) {
    for (const CountCase c : {CountCase{engine::Language::English, 7, false, "You got 7coins"},
                              CountCase{engine::Language::English, 2, false, "You got 2coins"},
                              CountCase{engine::Language::English, 7, true, "You got 21coins"},
                              CountCase{engine::Language::Japanese, 12, true, "獲得コイン: 36枚"}}) {
        const std::string what = c.finalText;
        StagePlayWorld w(c.language);
        w.writeKey("Coins", 0);
        clearWithCoins(w, c.coins);
        expectCountsUp(shownCoins(w, 1.5), 0, c.coins, what + ", at the goal");
        if (c.triple) {
            watchTripleCoins(w);
            expectCountsUp(shownCoins(w, 1.5), c.coins, 3 * c.coins, what + ", after the advert");
        }
        EXPECT_EQ(w.text("CoinT").text, c.finalText);
        EXPECT_EQ(w.key("Coins"), numberIn(c.finalText)) << what << ": the card ends on the wallet's gain";
    }
}

TEST(ResultsCard, NoCoinsShowsNoughtAtOnce) {
    StagePlayWorld w;
    clearWithCoins(w, 0);
    w.frames(1);
    EXPECT_EQ(w.text("CoinT").text, "You got 0coins");
}

float rectTop(StagePlayWorld& w, const char* name) {
    const auto* rect = w.anyObject(name).getComponent<engine::UiRect>();
    return rect->position.y + rect->size.y * 0.5f;
}

float rectBottom(StagePlayWorld& w, const char* name) {
    const auto* rect = w.anyObject(name).getComponent<engine::UiRect>();
    return rect->position.y - rect->size.y * 0.5f;
}

TEST(ResultsCard, TheCardClosesUpOnceTripleCoinsHasPaid) {
    StagePlayWorld w;
    clearWithCoins(w, 3);
    w.frames(2);
    const float gap = rectBottom(w, "CoinT") - rectTop(w, "Bye3");
    ASSERT_GT(gap, 0.0f);
    EXPECT_FLOAT_EQ(rectTop(w, "Next"), rectBottom(w, "Bye3") - gap);
    const float board = w.anyObject("ClearBoard").getComponent<engine::UiRect>()->size.y;

    watchTripleCoins(w);
    w.frames(2);
    ASSERT_FALSE(w.isShown("Bye3"));
    EXPECT_FLOAT_EQ(rectTop(w, "Next"), rectBottom(w, "CoinT") - gap) << "Next moves up to the coins";
    const float bye3 = w.anyObject("Bye3").getComponent<engine::UiRect>()->size.y;
    EXPECT_FLOAT_EQ(w.anyObject("ClearBoard").getComponent<engine::UiRect>()->size.y, board - bye3 - gap);
    EXPECT_GT(rectBottom(w, "Next"), -w.anyObject("ClearBoard").getComponent<engine::UiRect>()->size.y * 0.5f)
        << "Next stays on the board";
}

TEST(ResultsCard, ThePlayersOwnWolfHowlsOnTheCard) {
    for (int wolf : {0, 4, 8}) {
        StagePlayWorld w;
        w.writeKey("Skin", wolf);
        w.writeKey("Skin" + std::to_string(wolf), 1);
        clearWithCoins(w, 1);
        w.frames(1);
        const auto* portrait = w.anyObject("ClearWolf").getComponent<engine::UiModel>();
        ASSERT_TRUE(w.isShown("ClearWolf"));
        EXPECT_EQ(portrait->look, wolf);
        EXPECT_EQ(portrait->clip, "C_Hawl");
        w.frames(15);
        EXPECT_EQ(w.anyObject("Wolf").getComponent<engine::Animator>()->currentClipName(0), "C_Hawl")
            << "the wolf in the stage howls at the goal too";
    }
}

}  // namespace
