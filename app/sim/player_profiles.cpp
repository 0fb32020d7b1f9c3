#include "app/sim/player_profiles.h"

#include <cstdio>

namespace sim {

namespace {

// splitmix64: a well mixed number from any seed.
std::uint64_t mixed(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

const std::vector<PlayerProfile>& playerProfiles() {
    // reaction steps are 1/60 s each.
    static const std::vector<PlayerProfile> profiles = {
        {"careful", 1, {4, 6.0f, 0.0f, 0}, 8},
        {"middle", 2, {12, 20.0f, 0.1f, 0}, 5},
        {"weak", 1, {20, 35.0f, 0.25f, 0}, 3},
    };
    return profiles;
}

std::uint64_t playerSeed(std::uint64_t seed, int index) {
    return mixed(mixed(seed) ^ static_cast<std::uint64_t>(index));
}

const PlayerProfile& profileOf(std::uint64_t seed, int index) {
    const std::vector<PlayerProfile>& profiles = playerProfiles();
    int total = 0;
    for (const PlayerProfile& p : profiles) total += p.share;
    int pick = static_cast<int>(mixed(playerSeed(seed, index)) % static_cast<std::uint64_t>(total));
    for (const PlayerProfile& p : profiles) {
        if (pick < p.share) return p;
        pick -= p.share;
    }
    return profiles.back();
}

std::string playerFolderName(int index, const PlayerProfile& profile) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", index);
    return std::string(number) + "-" + profile.name;
}

std::optional<std::string> profileOfFolder(std::string_view folder) {
    const std::size_t dash = folder.find('-');
    if (dash == 0 || dash == std::string_view::npos) return std::nullopt;
    for (char c : folder.substr(0, dash))
        if (c < '0' || c > '9') return std::nullopt;
    const std::string_view name = folder.substr(dash + 1);
    for (const PlayerProfile& p : playerProfiles())
        if (p.name == name) return p.name;
    return std::nullopt;
}

}  // namespace sim
