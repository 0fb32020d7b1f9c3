// The desktop game's command line.
//   pawdo [--content DIR] [--data-dir DIR] [--size WxH]
//   pawdo --script FILE [--screenshot OUT.png] [--frame-report OUT.json] [--size WxH] ...
//   pawdo --bench [--size WxH] [--frames N] ...
//   pawdo --record FILE ...    plays and records what the player does
//   pawdo --replay FILE ...    plays a recording back in the window
//   pawdo --stage N ...        opens stage N directly (a temporary data directory unless given)
//   pawdo --icons DIR          draws the browser build's app icons into DIR
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
    std::string contentDir;          // --content, else the compiled-in path
    std::optional<std::string> dataDir;  // --data-dir, else the data directory rule
    int width = 540;
    int height = 960;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<std::string> frameReport;
    std::optional<std::string> record;
    std::optional<std::string> replay;
    std::optional<int> stage;
    std::optional<std::string> iconsDir;  // --icons
    bool bench = false;
    int benchFrames = 600;
};

// Fills `options`; false with `problem` set on a mistake.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& problem);
const char* usageText();

}  // namespace desktop
