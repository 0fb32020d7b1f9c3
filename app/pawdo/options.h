// The desktop game's command line.
//   pawdo [--content DIR] [--data-dir DIR] [--size WxH]
//   pawdo --script FILE [--screenshot OUT.png] [--frame-report OUT.json] [--size WxH] ...
//   pawdo --bench [--size WxH] [--frames N] ...
//   pawdo --record FILE ...    plays and records what the player does
//   pawdo --replay FILE ...    plays a recording back in the window
//   pawdo --stage N ...        opens stage N directly (a temporary data directory unless given)
//   pawdo --icons DIR          draws the browser build's app icons into DIR
//   pawdo --desktop-icons DIR  draws the desktop's launcher icons into DIR
//   --verbose (any run)        echoes the log to stderr
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
    std::string contentDir;          // --content, else sim::defaultContentDir()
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
    std::optional<std::string> desktopIconsDir;  // --desktop-icons
    bool bench = false;
    int benchFrames = 600;
    bool verbose = false;  // --verbose: the log on stderr too
    // --crash-for-test KIND (segv, abort, exception) with --script: once the
    // script has played, the game crashes so, for the crash report's test.
    std::optional<std::string> crashForTest;
};

// Fills `options`; false with `problem` set on a mistake.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& problem);
const char* usageText();

}  // namespace desktop
