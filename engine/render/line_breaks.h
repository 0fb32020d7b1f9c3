// Where a wrapped line of text may break, by the usual rules of Japanese
// typesetting and of Latin text: between CJK characters, after a space or
// a "/", never before a closing bracket, "：", "・", a small kana, "ー" or
// other closing punctuation, never after an opening bracket. Latin words
// are not broken unless a word alone is wider than the line. Pure text
// rules, so the renderer and the tests that check every text share them.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

bool isCjkCharacter(char32_t c);
bool mustNotStartLine(char32_t c);
bool mustNotEndLine(char32_t c);
// Whether a line may end after `before` and the next start with `after`.
bool mayBreakBetween(char32_t before, char32_t after);

struct LineSpan {
    std::size_t begin, end;  // characters [begin, end); a line's trailing spaces are inside it
    float width;             // without the trailing spaces
};

// Breaks `count` characters (codeAt(i), advanceAt(i)) into lines: at every
// "\n", and with `wrap` wherever the next character would pass `maxWidth`,
// at the last place the rules allow (the spaces there are dropped from the
// next line's start). A line with no such place (one long word) breaks
// between the last two characters the rules let part; where none may part,
// the character hangs past the width, as closing punctuation does in print.
template <class CodeAt, class AdvanceAt>
void breakLines(std::size_t count, CodeAt codeAt, AdvanceAt advanceAt, float maxWidth, bool wrap,
                std::vector<LineSpan>& lines) {
    lines.clear();
    auto widthOf = [&](std::size_t b, std::size_t e) {
        while (e > b && codeAt(e - 1) == U' ') --e;  // trailing spaces take no room
        float w = 0;
        for (std::size_t i = b; i < e; ++i) w += advanceAt(i);
        return w;
    };
    // The last place after `b` and at or before `i` where a word may be cut; `b` when there is none.
    auto forcedBreak = [&](std::size_t b, std::size_t i) {
        for (std::size_t k = i; k > b; --k)
            if (!mustNotStartLine(codeAt(k)) && !mustNotEndLine(codeAt(k - 1))) return k;
        return b;
    };
    std::size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i <= count; ++i) {
        if (i == count || codeAt(i) == U'\n') {
            lines.push_back({begin, i, widthOf(begin, i)});
            begin = lastBreak = i + 1;
            width = 0;
            continue;
        }
        if (i > begin && mayBreakBetween(codeAt(i - 1), codeAt(i))) lastBreak = i;
        width += advanceAt(i);
        if (!wrap || width <= maxWidth || i == begin || codeAt(i) == U' ') continue;
        const std::size_t at = lastBreak > begin ? lastBreak : forcedBreak(begin, i);
        if (at == begin) continue;  // nothing may part here: the character hangs
        lines.push_back({begin, at, widthOf(begin, at)});
        begin = lastBreak = at;
        while (begin < i && codeAt(begin) == U' ') ++begin;  // a wrapped line does not start with a space
        width = 0;
        for (std::size_t k = begin; k <= i; ++k) width += advanceAt(k);
    }
}

}  // namespace engine
