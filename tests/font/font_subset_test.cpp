// The font subsets the browser build ships draw everything the game can
// show: every character of the list they were cut from, and every text the
// real game's screens hold after they start, the Japanese subset on a
// Japanese device and the Latin one on any other. A new text with a
// character a subset lacks fails here instead of drawing boxes.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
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

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

Font openFont(const char* file) {
    Font font(TTF_OpenFontIndex(file, 40, 0));
    EXPECT_TRUE(font) << file << ": " << TTF_GetError();
    return font;
}

struct Subset {
    const char* name;
    const char* subset;
    const char* whole;  // the font it was cut from (face 0)
    const char* family;
    engine::Language language;
};

// Test listings name the subset rather than dump its bytes.
void PrintTo(const Subset& subset, std::ostream* out) { *out << subset.name; }

class FontSubset : public testing::TestWithParam<Subset> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    void SetUp() override {
        subset_ = openFont(GetParam().subset);
        whole_ = openFont(GetParam().whole);
        ASSERT_TRUE(subset_ && whole_);
    }

    // The characters of `text` the whole font draws and the subset lacks,
    // each once (what the whole font lacks drew as a box before, too).
    std::string missing(const std::string& text) const {
        std::set<char32_t> lacking;
        for (char32_t code : codePoints(text)) {
            if (code == U'\n' || code == U'\t') continue;
            const auto c = static_cast<Uint32>(code);
            if (TTF_GlyphIsProvided32(whole_.get(), c) && !TTF_GlyphIsProvided32(subset_.get(), c)) lacking.insert(code);
        }
        std::string out;
        for (char32_t code : lacking) out += describe(code) + " ";
        return out;
    }

    Font subset_, whole_;
};

TEST_P(FontSubset, IsItsFaceCutDownToTheListedCharacters) {
    EXPECT_STREQ(TTF_FontFaceFamilyName(subset_.get()), GetParam().family);
    const std::string listFile = std::string(GetParam().subset) + ".characters.txt";
    std::ifstream list(listFile, std::ios::binary);
    ASSERT_TRUE(list) << "cannot read " << listFile;
    const std::string characters{std::istreambuf_iterator<char>(list), {}};
    EXPECT_GT(codePoints(characters).size(), 200u) << "the list lost the game's texts";
    EXPECT_EQ(missing(characters), "") << "listed in " << listFile;
    // A kanji no text uses stays out: the page fetches the subset, not the whole font.
    EXPECT_FALSE(TTF_GlyphIsProvided32(subset_.get(), U'鬱'));
    EXPECT_LT(std::filesystem::file_size(GetParam().subset), 200'000u);
}

// Every scene started in the subset's language and run for two seconds:
// every text it holds, shown or hidden, draws with the subset.
TEST_P(FontSubset, DrawsEveryTextOfEveryScreen) {
    int texts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PAWDO_CONTENT_DIR) / "scenes")) {
        const std::string scene = entry.path().stem().string();
        SCOPED_TRACE(scene);
        testing_support::TempDir dataDir;
        auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, GetParam().language});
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

INSTANTIATE_TEST_SUITE_P(
    Web, FontSubset,
    testing::Values(Subset{"Japanese", PAWDO_JAPANESE_SUBSET, PAWDO_JAPANESE_FONT, "Noto Sans CJK JP", engine::Language::Japanese},
                    Subset{"Latin", PAWDO_LATIN_SUBSET, PAWDO_LATIN_FONT, "DejaVu Sans", engine::Language::English}),
    [](const testing::TestParamInfo<Subset>& tested) { return std::string(tested.param.name); });

}  // namespace
