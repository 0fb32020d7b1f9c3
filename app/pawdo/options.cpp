#include "app/pawdo/options.h"

#include <charconv>

namespace desktop {

namespace {

// Splits at the first x, so 1280x720 gives 1280 and 720, while 1280x720x2 fails because the second
// part is not wholly a number.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](const char* begin, const char* end, int& value) {
        auto [at, error] = std::from_chars(begin, end, value);
        // Requiring the parse to reach the end refuses trailing text such as 720p. A missing
        // number fails through the error code.
        return error == std::errc() && at == end && value >= 64 && value <= 8192;
    };
    return number(text.data(), text.data() + x, width) && number(text.data() + x + 1, text.data() + text.size(), height);
}

// Zero, negative, overflowing and partly numeric texts are all refused.
bool parseCount(const std::string& text, int& value) {
    auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && at == text.data() + text.size() && value > 0;
}

}  // namespace

const char* usageText() {
    return "usage: pawdo [--content DIR] [--data-dir DIR] [--size WxH]\n"
           "       pawdo --script FILE [--screenshot OUT.png] [--frame-report OUT.json] [--size WxH]\n"
           "             [--content DIR] [--data-dir DIR]\n"
           "       pawdo --bench [--frames N] [--size WxH] [--content DIR]\n"
           "       pawdo [--record FILE] [--stage N] [--content DIR] [--data-dir DIR] [--size WxH]\n"
           "       pawdo --replay FILE [--content DIR] [--size WxH]\n"
           "       pawdo --icons DIR [--content DIR]\n"
           "       pawdo --desktop-icons DIR [--content DIR]\n"
           "       --verbose with any of them echoes the log to stderr\n";
}

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& problem) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[i + 1] : std::string();
        auto needsValue = [&] {
            if (!hasValue) problem = a + " needs a value";
            return hasValue;
        };
        if (a == "--bench" || a == "--verbose") {
            (a == "--bench" ? o.bench : o.verbose) = true;
            continue;
        }
        if (a != "--content" && a != "--data-dir" && a != "--size" && a != "--script" && a != "--screenshot" &&
            a != "--frame-report" && a != "--frames" && a != "--record" && a != "--replay" && a != "--stage" &&
            a != "--icons" && a != "--desktop-icons" && a != "--crash-for-test") {
            problem = "unknown option \"" + a + "\"";
            return false;
        }
        if (!needsValue()) return false;
        ++i;
        if (a == "--content") o.contentDir = value;
        if (a == "--data-dir") o.dataDir = value;
        if (a == "--script") o.script = value;
        if (a == "--screenshot") o.screenshot = value;
        if (a == "--frame-report") o.frameReport = value;
        if (a == "--record") o.record = value;
        if (a == "--replay") o.replay = value;
        if (a == "--icons") o.iconsDir = value;
        if (a == "--desktop-icons") o.desktopIconsDir = value;
        if (a == "--crash-for-test") {
            if (value != "segv" && value != "abort" && value != "exception") {
                problem = "--crash-for-test wants segv, abort or exception, got \"" + value + "\"";
                return false;
            }
            o.crashForTest = value;
        }
        if (a == "--stage") {
            int stage = -1;
            auto [at, error] = std::from_chars(value.data(), value.data() + value.size(), stage);
            if (error != std::errc() || at != value.data() + value.size() || stage < 0) {
                problem = "--stage wants a stage number (0 or more), got \"" + value + "\"";
                return false;
            }
            o.stage = stage;
        }
        if (a == "--size" && !parseSize(value, o.width, o.height)) {
            problem = "--size wants WIDTHxHEIGHT (64 to 8192 each), got \"" + value + "\"";
            return false;
        }
        if (a == "--frames" && !parseCount(value, o.benchFrames)) {
            problem = "--frames wants a positive count, got \"" + value + "\"";
            return false;
        }
    }
    if ((o.screenshot || o.frameReport || o.crashForTest) && !o.script) {
        problem = "--screenshot, --frame-report and --crash-for-test go with --script";
        return false;
    }
    if (o.bench && o.script) {
        problem = "--bench and --script are separate runs";
        return false;
    }
    const int runs = (o.bench ? 1 : 0) + (o.script ? 1 : 0) + (o.replay ? 1 : 0) + (o.iconsDir ? 1 : 0) +
                     (o.desktopIconsDir ? 1 : 0);
    if (runs > 1 || (runs == 1 && (o.record || o.stage))) {
        problem = "--bench, --script, --replay, --icons and --desktop-icons are separate runs, and --record and "
                  "--stage go with none";
        return false;
    }
    if (o.record && o.stage) {
        problem = "--record starts on the home screen; record a stage with pawdo-sim run --record";
        return false;
    }
    return true;
}

}  // namespace desktop
