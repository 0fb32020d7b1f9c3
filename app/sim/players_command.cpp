#include "app/sim/players_command.h"

#include <cstdio>
#include <exception>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "app/sim/player_profiles.h"
#include "app/sim/simulated_player.h"
#include "app/sim/stage_proof.h"

namespace sim {

namespace {

// A player's exit code.
constexpr int kFinished = 0;
constexpr int kGaveUp = 3;
constexpr int kBroke = 1;

int playOne(const PlayersOptions& options, const std::vector<std::int32_t>& stages, int index) {
    const PlayerProfile& profile = profileOf(options.seed, index);
    const std::filesystem::path folder = options.out / playerFolderName(index, profile);
    try {
        std::filesystem::create_directories(folder);
        const PlayedCampaign played = playCampaign(options.contentDir, folder, profile, playerSeed(options.seed, index), stages);
        return played.gaveUp ? kGaveUp : kFinished;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pawdo-sim: player %s: %s\n", folder.c_str(), e.what());
        return kBroke;
    }
}

struct Tally {
    std::map<std::string, int> finished, gaveUp;
    int broke = 0;
    void add(const std::string& profile, int code) {
        if (code == kFinished) ++finished[profile];
        else if (code == kGaveUp) ++gaveUp[profile];
        else ++broke;
    }
};

#ifdef __EMSCRIPTEN__
void playAll(const PlayersOptions& options, const std::vector<std::int32_t>& stages, int, Tally& tally) {
    for (int i = 0; i < options.count; ++i) tally.add(profileOf(options.seed, i).name, playOne(options, stages, i));
}
#else
// A process per player, at most `jobs` at once: one world each, nothing shared.
void playAll(const PlayersOptions& options, const std::vector<std::int32_t>& stages, int jobs, Tally& tally) {
    std::map<pid_t, int> running;
    auto reap = [&] {
        int status = 0;
        const pid_t pid = wait(&status);
        if (pid <= 0) return false;
        const int index = running[pid];
        running.erase(pid);
        tally.add(profileOf(options.seed, index).name, WIFEXITED(status) ? WEXITSTATUS(status) : kBroke);
        return true;
    };
    std::fflush(nullptr);
    for (int i = 0; i < options.count; ++i) {
        while (static_cast<int>(running.size()) >= jobs && reap()) {}
        const pid_t pid = fork();
        if (pid == 0) {
            const int code = playOne(options, stages, i);
            std::fflush(nullptr);
            _exit(code);
        }
        if (pid < 0) {
            tally.add(profileOf(options.seed, i).name, playOne(options, stages, i));
            continue;
        }
        running[pid] = i;
    }
    while (!running.empty() && reap()) {}
}
#endif

bool holdsSomething(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::exists(folder, error) && !std::filesystem::is_empty(folder, error);
}

}  // namespace

int runPlayers(const PlayersOptions& options) {
    if (holdsSomething(options.out)) {
        std::fprintf(stderr, "pawdo-sim: %s is not empty: the players start from fresh stores, give an empty --out\n",
                     options.out.c_str());
        return 2;
    }
    std::vector<std::int32_t> stages = stageNumbers(options.contentDir);
    if (options.stages > 0 && static_cast<std::size_t>(options.stages) < stages.size())
        stages.resize(static_cast<std::size_t>(options.stages));
    const int jobs = options.jobs > 0 ? options.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    Tally tally;
    playAll(options, stages, jobs, tally);
    std::printf("%d players over %zu stages in %s\n", options.count, stages.size(), options.out.c_str());
    for (const PlayerProfile& p : playerProfiles())
        std::printf("  %-8s played to the end: %d, gave up: %d\n", p.name.c_str(), tally.finished[p.name],
                    tally.gaveUp[p.name]);
    if (tally.broke > 0) std::printf("  %d players could not play\n", tally.broke);
    return tally.broke > 0 ? 1 : 0;
}

}  // namespace sim
