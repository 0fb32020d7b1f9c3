// pawdo: the desktop game.
//   pawdo                      opens the game in a window on the home screen
//   pawdo --script FILE ...    plays a playtest script in the window, saving the last frame
//   pawdo --bench              measures start-up, frame time and memory
//   pawdo --record FILE        plays and records what the player does
//   pawdo --replay FILE        plays a recording back in the window
//   pawdo --stage N            opens stage N directly
//   pawdo --icons DIR          draws the browser build's app icons
//   pawdo --desktop-icons DIR  draws the desktop's launcher icons
// A fatal signal or an uncaught exception in any of them leaves a crash
// report in the data folder.
#include <cstdio>
#include <string>
#include <vector>

#include "app/pawdo/app_paths.h"
#include "app/pawdo/bench_run.h"
#include "app/pawdo/crash_report.h"
#include "app/pawdo/game_loop.h"
#include "app/pawdo/icon_render.h"
#include "app/pawdo/options.h"
#include "app/pawdo/script_run.h"
#include "app/pawdo/window.h"
#include "app/sim/recording.h"
#include "engine/content/content_error.h"
#include "engine/render/gl/gl_renderer.h"

namespace {

constexpr int kCannotRun = 4;

int run(const desktop::Options& options) {
    if (options.bench) return desktop::runBench(options);
    if (options.script) return desktop::runScriptInWindow(options);
    if (options.replay) return desktop::runReplayInWindow(options);
    if (options.iconsDir || options.desktopIconsDir) return desktop::renderIcons(options);
    return desktop::playGame(options);
}

}  // namespace

int main(int argc, char** argv) {
    desktop::preferGlThread();
    desktop::Options options;
    std::string problem;
    if (!desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, problem)) {
        std::fprintf(stderr, "pawdo: %s\n%s", problem.c_str(), desktop::usageText());
        return 2;
    }
    desktop::installCrashReport(desktop::dataDirOf(options), PAWDO_VERSION);
    try {
        return run(options);
    } catch (const desktop::WindowError& e) {
        std::fprintf(stderr, "pawdo: %s\n", e.what());
    } catch (const engine::GlError& e) {
        std::fprintf(stderr, "pawdo: the renderer cannot start: %s\n", e.what());
    } catch (const engine::FontError& e) {
        std::fprintf(stderr, "pawdo: %s\n", e.what());
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "pawdo: %s\n", e.what());
    } catch (const sim::RecordingError& e) {
        std::fprintf(stderr, "pawdo: %s\n", e.what());
        return 1;
    }
    return kCannotRun;
}
