// Wrapping texts by the rules of Japanese typesetting: every Japanese text
// of the sources and content, laid out at every width from two characters
// to a whole line, never starts a line with a closing bracket, "：",
// "・", a small kana or "ー", never ends one with an opening bracket, keeps
// each line inside the width (closing marks may hang past it, as in print)
// and loses no character.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/line_breaks.h"

namespace {

// Written out here rather than asked of the rules, so the test checks them.
const std::u32string kNoLineStart =
    U"）」』】〕］｝〉》)]}、。，．・：；！？!?:;…ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
const std::u32string kNoLineEnd = U"（「『【〔［｛〈《([{";

std::u32string decoded(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : (b & (0x7F >> length));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Ems: full-width characters one, others about as wide as a Latin letter.
float advanceOf(char32_t c) { return c == U' ' ? 0.3f : engine::isCjkCharacter(c) ? 1.0f : 0.55f; }

std::vector<engine::LineSpan> wrap(const std::u32string& text, float width) {
    std::vector<engine::LineSpan> lines;
    engine::breakLines(
        text.size(), [&](std::size_t i) { return text[i]; }, [&](std::size_t i) { return advanceOf(text[i]); }, width,
        true, lines);
    return lines;
}

std::u32string lineText(const std::u32string& text, const engine::LineSpan& line) {
    return text.substr(line.begin, line.end - line.begin);
}

// Past the width only by one character, or by closing marks hanging at its end.
bool fitsButForHanging(const std::u32string& text, const engine::LineSpan& line, float width) {
    std::size_t end = line.end;
    while (end > line.begin + 1 && (text[end - 1] == U' ' || kNoLineStart.find(text[end - 1]) != std::u32string::npos)) --end;
    float used = 0;
    for (std::size_t i = line.begin; i < end; ++i) used += advanceOf(text[i]);
    return used <= width + 1e-4f || end - line.begin <= 1;
}

// Every rule, for one text at one width; the message names both.
void expectWrappedByTheRules(const std::u32string& text, const std::string& utf8, float width) {
    const std::vector<engine::LineSpan> lines = wrap(text, width);
    const std::string at = "\"" + utf8 + "\" at " + std::to_string(width) + " em";
    std::size_t next = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const engine::LineSpan& line = lines[n];
        for (std::size_t i = next; i < line.begin; ++i)
            ASSERT_TRUE(text[i] == U' ' || text[i] == U'\n') << at << ": character " << i << " dropped";
        next = line.end;
        EXPECT_TRUE(fitsButForHanging(text, line, width)) << at << ": line " << n << " too wide";
        const bool wrapped = line.end < text.size() && text[line.end] != U'\n';
        if (!wrapped) continue;
        std::size_t last = line.end;
        while (last > line.begin && text[last - 1] == U' ') --last;
        if (last > line.begin) {
            EXPECT_EQ(kNoLineEnd.find(text[last - 1]), std::u32string::npos)
                << at << ": line " << n << " ends with an opening bracket";
        }
        std::size_t first = line.end;
        while (first < text.size() && text[first] == U' ') ++first;
        if (first < text.size()) {
            EXPECT_EQ(kNoLineStart.find(text[first]), std::u32string::npos)
                << at << ": line " << n + 1 << " starts with a character that must not";
        }
    }
    EXPECT_EQ(next, text.size()) << at << ": the end of the text dropped";
}

std::vector<std::string> japaneseTexts() {
    std::ifstream in(PAWDO_JAPANESE_TEXTS);
    if (!in) return {};
    return nlohmann::json::parse(in).get<std::vector<std::string>>();
}

TEST(LineBreaks, EveryJapaneseTextOfTheGameWrapsByTheRulesAtEveryWidth) {
    const std::vector<std::string> texts = japaneseTexts();
    ASSERT_GT(texts.size(), 50u) << "the game's Japanese texts, listed at build time in " << PAWDO_JAPANESE_TEXTS;
    for (const std::string& utf8 : texts) {
        const std::u32string text = decoded(utf8);
        for (float width = 2; width <= 30; width += 0.25f) expectWrappedByTheRules(text, utf8, width);
    }
}

TEST(LineBreaks, BreaksWhereJapaneseTypesettingPutsThem) {
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        // The bracket goes down with what it opens.
        {U"セーブファイル（save.db）に", 7.5f, {U"セーブファイル", U"（save.db）に"}},
        // "：" and "・" stay with the word before them, which goes down too.
        {U"FreeTypeライセンス：zlib", 10.0f, {U"FreeTypeライセン", U"ス：zlib"}},
        {U"進行状況・コイン", 4.0f, {U"進行状", U"況・コイ", U"ン"}},
        // Small kana and the long vowel mark never start a line.
        {U"スタミナがへっている", 6.0f, {U"スタミナが", U"へっている"}},
        {U"ゲームのデータフォルダー", 11.0f, {U"ゲームのデータフォル", U"ダー"}},
        // Where nothing may part, closing marks hang past the width.
        {U"ウルフを捕まえよう！！", 2.5f, {U"ウル", U"フを", U"捕ま", U"えよ", U"う！！"}},
        // A path breaks after a "/", a Latin word not at all.
        {U"$XDG_DATA_HOME/pawdo", 9.0f, {U"$XDG_DATA_HOME/", U"pawdo"}},
        {U"Drag on the lower screen", 8.0f, {U"Drag on the ", U"lower screen"}},
    };
    for (const Case& c : cases) {
        const std::vector<engine::LineSpan> lines = wrap(c.text, c.width);
        std::vector<std::u32string> got;
        for (const engine::LineSpan& line : lines) got.push_back(lineText(c.text, line));
        EXPECT_EQ(got, c.lines) << "case at width " << c.width;
    }
}

}  // namespace
