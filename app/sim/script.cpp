/*
 * Turns script text into numbered command lines in one pass. Each line is checked as UTF-8 and cut
 * into words; the first word becomes the command and the rest its arguments. The first bad line
 * throws, so a caller gets the whole script or nothing.
 */
#include "app/sim/script.h"

#include <sstream>

namespace sim {

namespace {

// Well-formed UTF-8 as the JSON output needs it: no stray or overlong
// bytes, no surrogates, nothing past U+10FFFF.
bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Bytes 0x80 to 0xC1 and 0xF5 upwards cannot begin a character; they get length 0 and are
        // refused.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // The mask keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F, so point goes 2, 130, 8364 (U+20AC).
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (overlong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

// inWord is kept apart from word so that "" gives an empty argument. Quotes may also open inside a
// word: a"b c"d is the one word ab cd.
std::vector<std::string> splitWords(const std::string& line, int number) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') quoted = false; else word += c;
        } else if (c == '"') {
            quoted = true;
            inWord = true;
        } else if (c == '#') {
            // Reached only outside quotes, but also in mid-word: a#b gives a.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) throw ScriptError(number, "unclosed quote");
    if (inWord) words.push_back(word);
    return words;
}

}  // namespace

std::vector<ScriptLine> splitScript(const std::string& text) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!isUtf8(line)) throw ScriptError(number, "the line is not UTF-8 text");
        std::vector<std::string> words = splitWords(line, number);
        // Blank and comment lines give no entry, yet they were counted, so the numbers match the
        // text.
        if (words.empty()) continue;
        ScriptLine parsed;
        parsed.number = number;
        parsed.text = line;
        parsed.command = words.front();
        parsed.args.assign(words.begin() + 1, words.end());
        lines.push_back(std::move(parsed));
    }
    return lines;
}

}  // namespace sim
