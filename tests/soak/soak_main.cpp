// pawdo-soak: every stage played by the autopilot under random advert
// settings (fill off and on, load delays, lengths, early closes), seeded.
// Each round plays one chain per stage on a fresh save. Every attempt must
// end on a screen with a working button, and the coins must never go
// below 0. Prints one JSON line per chain, per problem and a summary line;
// exits 1 when any problem was found.
//   pawdo-soak [--seed N] [--rounds R] [--attempts A] [--content DIR] [--work-dir DIR]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/content/content.h"
#include "game/game_world.h"
#include "game/stage/stage_template_choice.h"
#include "soak_chain.h"

namespace {

struct Options {
    std::uint32_t seed = 1;
    int rounds = 1;
    int attempts = 3;
    std::filesystem::path contentDir = PAWDO_CONTENT_DIR;
    std::filesystem::path workDir;
};

int usage() {
    std::fprintf(stderr,
                 "usage: pawdo-soak [--seed N] [--rounds R] [--attempts A] [--content DIR] [--work-dir DIR]\n");
    return 2;
}

bool parsePositive(const std::string& text, long long& value) {
    try {
        std::size_t used = 0;
        value = std::stoll(text, &used);
        return used == text.size() && value >= 1 && value <= 1000000;
    } catch (const std::exception&) {
        return false;
    }
}

bool parseOptions(int argc, char** argv, Options& options) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return false;
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        long long number = 0;
        if (name == "--content") options.contentDir = value;
        else if (name == "--work-dir") options.workDir = value;
        else if (!parsePositive(value, number)) return false;
        else if (name == "--seed") options.seed = static_cast<std::uint32_t>(number);
        else if (name == "--rounds") options.rounds = static_cast<int>(number);
        else if (name == "--attempts") options.attempts = static_cast<int>(number);
        else return false;
    }
    return true;
}

void print(const nlohmann::ordered_json& line) {
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) return usage();
    if (!std::filesystem::is_directory(options.contentDir)) {
        std::fprintf(stderr, "pawdo-soak: no content folder %s\n", options.contentDir.c_str());
        return 2;
    }
    const std::filesystem::path workDir = options.workDir.empty()
        ? std::filesystem::temp_directory_path() / ("pawdo-soak-" + std::to_string(getpid()))
        : options.workDir;
    // A save left behind by an interrupted run would start the soak from its
    // progress instead of a fresh game.
    std::filesystem::remove_all(workDir / "save");
    const std::int32_t stages =
        game::countStageTemplates(engine::ContentLibrary(options.contentDir, game::gameRegistry()));

    const auto began = std::chrono::steady_clock::now();
    std::mt19937 random(options.seed);
    soak::ChainReport total;
    int chains = 0;
    for (int round = 1; round <= options.rounds; ++round) {
        for (std::int32_t stage = 0; stage < stages; ++stage) {
            const soak::ChainSetup setup = soak::drawSetup(stage, random);
            const soak::ChainPlace place{options.contentDir, workDir / "save", options.seed, options.attempts};
            const soak::ChainReport report = soak::playChain(place, setup, random);
            ++chains;
            print({{"type", "chain"}, {"round", round}, {"setup", soak::describe(setup)},
                   {"attempts", report.attempts}, {"clears", report.clears}, {"fails", report.fails},
                   {"presses", report.presses}, {"advertsClosed", report.advertsClosed}});
            total.attempts += report.attempts;
            total.clears += report.clears;
            total.fails += report.fails;
            total.presses += report.presses;
            total.advertsClosed += report.advertsClosed;
            total.earlyCloses += report.earlyCloses;
            total.advertsDuringPlay += report.advertsDuringPlay;
            for (const std::string& problem : report.problems) {
                print({{"type", "problem"}, {"round", round}, {"text", problem}});
                total.problems.push_back(problem);
            }
        }
    }
    soak::keepAnalytics(workDir / "save");
    // A work folder of one's own keeps the soak's analytics log for the report.
    if (options.workDir.empty()) std::filesystem::remove_all(workDir); else std::filesystem::remove_all(workDir / "save");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    print({{"type", "soak"}, {"seed", options.seed}, {"rounds", options.rounds}, {"stages", stages},
           {"chains", chains}, {"attempts", total.attempts}, {"clears", total.clears}, {"fails", total.fails},
           {"presses", total.presses}, {"advertsClosed", total.advertsClosed}, {"earlyCloses", total.earlyCloses},
           {"advertsDuringPlay", total.advertsDuringPlay},
           {"problems", total.problems.size()}, {"seconds", std::round(seconds * 10) / 10}});
    return total.problems.empty() ? 0 : 1;
}
