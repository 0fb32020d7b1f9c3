// pawdo-sim: runs the game headless.
//   pawdo-sim run SCRIPT [--data-dir DIR] [--content DIR] [--record FILE]
//   pawdo-sim replay FILE [--content DIR]
//   pawdo-sim validate [--content DIR] [--stage N]
//   pawdo-sim report [LOG|FOLDER ...] [--data-dir DIR] [--html OUT.html] [--json OUT.json] [--content DIR]
//   pawdo-sim players --count N --seed S [--out DIR] [--jobs J] [--stages K] [--content DIR]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/commands.h"
#include "app/sim/content_location.h"
#include "app/sim/hunt_proof.h"
#include "app/sim/players_command.h"
#include "app/sim/replay.h"
#include "app/sim/report_command.h"
#include "app/sim/runner.h"
#include "app/sim/scratch_dir.h"
#include "app/sim/stage_proof.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/save/save.h"
#include "engine/services/analytics/analytics_file.h"
#include "game/game_world.h"

namespace {

struct Options {
    std::string verb;
    std::string script;
    std::string dataDir;
    std::string contentDir = sim::defaultContentDir().string();
    int onlyStage = -1;  // validate: play this stage only
    std::string htmlOut;  // report: also write the page here
    std::string jsonOut;  // report: also write the player funnel here
    std::vector<std::string> logs;  // report: the logs (files or folders); none: the data directory's
    std::string record;   // run: record the play into this file
    sim::PlayersOptions players;  // players: how many, the seed, where
    bool playersCounted = false, playersSeeded = false;
};

int usage() {
    std::fprintf(stderr,
                 "usage: pawdo-sim run SCRIPT [--data-dir DIR] [--content DIR] [--record FILE]\n"
                 "       pawdo-sim replay FILE [--content DIR]\n"
                 "       pawdo-sim validate [--content DIR] [--stage N]\n"
                 "       pawdo-sim report [LOG|FOLDER ...] [--data-dir DIR] [--html OUT.html] [--json OUT.json]\n"
                 "                        [--content DIR]\n"
                 "       pawdo-sim players --count N --seed S [--out DIR] [--jobs J] [--stages K] [--content DIR]\n");
    return 2;
}

// A whole decimal number from 0 up, or nothing.
std::optional<long long> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoll(text);
}

bool parsePlayersOption(const std::string& name, const std::string& value, Options& options) {
    if (name == "--out") {
        options.players.out = value;
        return true;
    }
    const std::optional<long long> number = wholeNumber(value);
    if (!number) return false;
    const int small = static_cast<int>(std::min(*number, 1000000LL));
    if (name == "--count" && *number > 0 && *number <= 1000000) options.players.count = small, options.playersCounted = true;
    else if (name == "--seed") options.players.seed = static_cast<std::uint64_t>(*number), options.playersSeeded = true;
    else if (name == "--jobs" && *number > 0 && *number <= 1024) options.players.jobs = small;
    else if (name == "--stages" && *number > 0) options.players.stages = small;
    else return false;
    return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return false;
    options.verb = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        if ((args[i] == "--data-dir" || args[i] == "--content") && i + 1 < args.size()) {
            (args[i] == "--data-dir" ? options.dataDir : options.contentDir) = args[i + 1];
            ++i;
        } else if (args[i] == "--stage" && options.verb == "validate" && i + 1 < args.size()) {
            options.onlyStage = std::atoi(args[++i].c_str());
            if (options.onlyStage < 0 || std::to_string(options.onlyStage) != args[i]) return false;
        } else if (args[i] == "--html" && options.verb == "report" && i + 1 < args.size()) {
            options.htmlOut = args[++i];
        } else if (args[i] == "--json" && options.verb == "report" && i + 1 < args.size()) {
            options.jsonOut = args[++i];
        } else if (options.verb == "report" && !args[i].starts_with("--")) {
            options.logs.push_back(args[i]);
        } else if (options.verb == "players" && i + 1 < args.size() && parsePlayersOption(args[i], args[i + 1], options)) {
            ++i;
        } else if (args[i] == "--record" && options.verb == "run" && i + 1 < args.size()) {
            options.record = args[++i];
        } else if ((options.verb == "run" || options.verb == "replay") && options.script.empty()) {
            options.script = args[i];
        } else {
            return false;
        }
    }
    if (options.verb == "players") return options.playersCounted && options.playersSeeded;
    return options.verb == "validate" || options.verb == "report" ||
           ((options.verb == "run" || options.verb == "replay") && !options.script.empty());
}

// Returns 2 when the content folder is unusable, 1 when its files have problems, and otherwise the
// result of playing the stages and hunts.
int validate(const Options& options) {
    // A folder that is not there (or holds no scenes) would pass with nothing checked.
    const std::filesystem::path scenes = std::filesystem::path(options.contentDir) / "scenes";
    if (!std::filesystem::is_directory(options.contentDir)) {
        std::fprintf(stderr, "pawdo-sim: no content folder at %s\n", options.contentDir.c_str());
        return 2;
    }
    if (!std::filesystem::is_directory(scenes)) {
        std::fprintf(stderr, "pawdo-sim: %s is not a content folder: it has no scenes/ folder\n",
                     options.contentDir.c_str());
        return 2;
    }
    engine::ContentLibrary library(options.contentDir, game::gameRegistry());
    std::vector<std::string> problems = library.validateAll();
    // The loop variable is a non-const reference so that each message can be moved out of the
    // temporary list instead of copied.
    for (std::string& problem : engine::validateSounds(options.contentDir, game::gameRegistry()))
        problems.push_back(std::move(problem));
    for (std::string& problem : engine::validateControllers(options.contentDir))
        problems.push_back(std::move(problem));
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    std::printf("%s\n", problems.empty() ? "content is valid" : "content has problems");
    // Nothing is played on content that already has problems; the play proofs below start only
    // from files that passed the checks.
    if (!problems.empty()) return 1;
    const int stages = sim::proveStages(options.contentDir, options.onlyStage);
    // Asking for a single stage leaves the hunts out.
    if (options.onlyStage >= 0) return stages;
    // The hunts run even when a stage failed, so one call reports on both; the stages' exit code
    // takes precedence.
    const int hunts = sim::proveHunts(options.contentDir);
    return stages != 0 ? stages : hunts;
}

std::filesystem::path dataDirOf(const Options& options) {
    return options.dataDir.empty() ? engine::defaultDataDir() : std::filesystem::path(options.dataDir);
}

int report(const Options& options) {
    sim::ReportOptions report;
    for (const std::string& log : options.logs) report.logs.emplace_back(log);
    if (options.logs.empty() || !options.dataDir.empty())
        report.logs.push_back(dataDirOf(options) / engine::kAnalyticsFileName);
    if (!options.htmlOut.empty()) report.htmlOut = options.htmlOut;
    if (!options.jsonOut.empty()) report.jsonOut = options.jsonOut;
    report.contentDir = std::filesystem::path(options.contentDir);
    return sim::runReport(report);
}

// Reports a failed open itself, so callers only need to return their exit code. An empty file
// gives an empty string, not nullopt. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pawdo-sim: cannot read %s\n", file.c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int run(const Options& options) {
    const std::optional<std::string> text = readText(options.script);
    if (!text) return 2;
    sim::CommandTable commands;
    sim::addAllCommands(commands);
    sim::Session session(options.contentDir, dataDirOf(options));
    try {
        // Recording must be set up before the script runs, since the script is what starts the
        // app.
        if (!options.record.empty()) session.record(options.record);
        const int result = sim::runScript(*text, session, commands);
        // The recording is finished even when the script failed, and the script's own result is
        // still returned. A recording error, by contrast, makes the exit code 1 whatever the
        // script's result was.
        if (!options.record.empty() && !session.finishRecording())
            std::fprintf(stderr, "pawdo-sim: the script never started the app: %s holds no play\n",
                         options.record.c_str());
        return result;
    } catch (const sim::RecordingError& e) {
        std::fprintf(stderr, "pawdo-sim: %s\n", e.what());
        return 1;
    }
}

// On a fresh data directory of its own, removed afterwards: a replay starts
// from the save the recording holds.
int replay(const Options& options) {
    const std::optional<std::string> text = readText(options.script);
    if (!text) return 2;
    // Declared before the session so that it is destroyed after it, and the folder is still there
    // while the session shuts down.
    const sim::ScratchDir data("pawdo-replay");
    sim::Session session(options.contentDir, data.path());
    return sim::runReplay(*text, options.script, session);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) return usage();
    if (options.verb == "validate") return validate(options);
    if (options.verb == "report") return report(options);
    if (options.verb == "replay") return replay(options);
    if (options.verb == "players") {
        options.players.contentDir = options.contentDir;
        return sim::runPlayers(options.players);
    }
    return run(options);
}
