// One chain of the soak: a fresh save, one stage with its random advert
// settings, played by the autopilot attempt after attempt; between two
// attempts the soak's player presses a button of the end screen, drawn at
// random, until one of them starts the next attempt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/services/ads/ad_simulator.h"

namespace soak {

struct ChainSetup {
    std::int32_t stage = 0;
    bool missionReplay = false;  // the stage replayed as a mission, "Now" past it
    std::int32_t reload = 0;     // retries counted so far ("Reload")
    bool exhausted = false;      // the played wolf's life is 1: the attempt fails at once
    std::int32_t coins = 0;
    engine::AdSimulatorSettings ads;
    float earlyCloseChance = 0;
};

// Draws a chain's setup for `stage`.
ChainSetup drawSetup(std::int32_t stage, std::mt19937& random);
std::string describe(const ChainSetup& setup);

struct ChainReport {
    int attempts = 0;
    int clears = 0;
    int fails = 0;
    int presses = 0;
    int advertsClosed = 0;
    int earlyCloses = 0;
    int advertsDuringPlay = 0;  // adverts the autopilot waited out (the retry interstitial at a stage's start)
    std::vector<std::string> problems;  // each names the attempt and what was wrong
};

struct ChainPlace {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;  // emptied first
    std::uint32_t seed = 1;
    int attempts = 3;
};

ChainReport playChain(const ChainPlace& place, const ChainSetup& setup, std::mt19937& random);

// Appends the analytics log of a chain's data directory to the one beside
// it (in the work folder), so the soak's whole log outlives the fresh saves:
// `pawdo-sim report --data-dir WORK` reads it.
void keepAnalytics(const std::filesystem::path& dataDir);

}  // namespace soak
