#include "app/sim/script.h"

#include <sstream>

namespace sim {

namespace {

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
        std::vector<std::string> words = splitWords(line, number);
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
