#include "engine/render/line_breaks.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

template <std::size_t N>
bool among(const char32_t (&set)[N], char32_t c) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

bool isSmallKana(char32_t c) {
    static constexpr char32_t kSmall[] = {U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ゕ', U'ゖ',
                                          U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ'};
    return among(kSmall, c) || (c >= 0x31F0 && c <= 0x31FF);  // the small katakana extension
}

}  // namespace

bool isCjkCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0xAC00 && c <= 0xD7AF);
}

bool mustNotStartLine(char32_t c) {
    // Closing brackets, closing and middle punctuation, iteration marks and the long vowel mark.
    static constexpr char32_t kNoStart[] = {
        U'）', U'」', U'』', U'】', U'〕', U'］', U'｝', U'〉', U'》', U'〙', U'〗', U'＞', U'’', U'”', U'、', U'。',
        U'，', U'．', U'・', U'：', U'；', U'！', U'？', U'‥', U'…', U'ー', U'〜', U'～', U'ゝ', U'ゞ', U'ヽ', U'ヾ',
        U'々', U'〻', U'％', U')', U']', U'}', U'!', U'?', U'.', U',', U':', U';', U'%'};
    return among(kNoStart, c) || isSmallKana(c);
}

bool mustNotEndLine(char32_t c) {
    static constexpr char32_t kNoEnd[] = {U'（', U'「', U'『', U'【', U'〔', U'［', U'｛', U'〈', U'《', U'〘',
                                          U'〖', U'＜', U'‘', U'“', U'(', U'[', U'{'};
    return among(kNoEnd, c);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (mustNotStartLine(after) || mustNotEndLine(before)) return false;
    return before == U' ' || before == U'/' || isCjkCharacter(after) || isCjkCharacter(before);
}

}  // namespace engine
