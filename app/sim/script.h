// Playtest scripts: one command a line, words split by spaces, "double
// quotes" around a word with spaces, # to the end of the line a comment.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

struct ScriptLine {
    int number = 0;
    std::string text;               // the line as written, for messages
    std::string command;
    std::vector<std::string> args;
};

struct ScriptError : std::runtime_error {
    ScriptError(int lineNumber, const std::string& problem)
        : std::runtime_error("line " + std::to_string(lineNumber) + ": " + problem), line(lineNumber) {}
    int line;
};

// Splits a script into its command lines; throws ScriptError on an unclosed
// quote or a line that is not UTF-8 text.
std::vector<ScriptLine> splitScript(const std::string& text);

}  // namespace sim
