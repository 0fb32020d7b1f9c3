// The Japanese font subset draws everything the game can show in Japanese:
// every character of the list the subset was cut from, and every text the
// real game's screens hold after they start on a Japanese device. A new text
// with a character the subset lacks fails here instead of drawing boxes.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "engine/ui/ui_text.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

// UTF-8 to code points; the game's texts are valid UTF-8 (the content loader checks).
std::u32string codePoints(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += 1 + extra;
    }
    return out;
}

std::string describe(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

class JapaneseSubset : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        font_ = TTF_OpenFont(PAWDO_JAPANESE_SUBSET, 40);
        ASSERT_NE(font_, nullptr) << PAWDO_JAPANESE_SUBSET << ": " << TTF_GetError();
    }
    static void TearDownTestSuite() {
        if (font_) TTF_CloseFont(font_);
        font_ = nullptr;
        TTF_Quit();
    }
    static bool drawn(char32_t code) { return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(code)) != 0; }
    // The characters of `text` the subset lacks, each once, line breaks aside.
    static std::string missing(const std::string& text) {
        std::set<char32_t> lacking;
        for (char32_t code : codePoints(text))
            if (code != U'\n' && code != U'\t' && !drawn(code)) lacking.insert(code);
        std::string out;
        for (char32_t code : lacking) out += describe(code) + " ";
        return out;
    }

    static TTF_Font* font_;
};

TTF_Font* JapaneseSubset::font_ = nullptr;

TEST_F(JapaneseSubset, IsTheJapaneseFaceCutDownToTheListedCharacters) {
    EXPECT_STREQ(TTF_FontFaceFamilyName(font_), "Noto Sans CJK JP");
    std::ifstream list(PAWDO_GAME_CHARACTERS, std::ios::binary);
    ASSERT_TRUE(list) << "cannot read " << PAWDO_GAME_CHARACTERS;
    const std::string characters{std::istreambuf_iterator<char>(list), {}};
    EXPECT_GT(codePoints(characters).size(), 200u) << "the list lost the game's texts";
    EXPECT_EQ(missing(characters), "") << "listed in " << PAWDO_GAME_CHARACTERS;
    // A kanji no text uses stays out: the page fetches the subset, not the whole font.
    EXPECT_FALSE(drawn(U'鬱'));
    EXPECT_LT(std::filesystem::file_size(PAWDO_JAPANESE_SUBSET), 200'000u);
}

// Every scene started on a Japanese device and run for two seconds: every
// text it holds, shown or hidden, draws with the subset.
TEST_F(JapaneseSubset, DrawsEveryTextOfEveryScreenInJapanese) {
    int texts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PAWDO_CONTENT_DIR) / "scenes")) {
        const std::string scene = entry.path().stem().string();
        SCOPED_TRACE(scene);
        testing_support::TempDir dataDir;
        auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::Japanese});
        world->loadScene(scene);
        world->runSceneStarts();
        for (int frame = 0; frame < 120; ++frame) world->tick(1.0f / 60);
        for (engine::SceneObject* object : world->objects()) {
            for (engine::UiText* text : object->getComponents<engine::UiText>()) {
                ++texts;
                EXPECT_EQ(missing(text->text), "") << object->name() << ": \"" << text->text << "\"";
            }
        }
    }
    EXPECT_GT(texts, 50);
}

}  // namespace
