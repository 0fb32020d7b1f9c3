// The player funnel as JSON, to compare with the same figures from SQL, and
// simulated players' rows by skill profile.
#include <nlohmann/json.hpp>

#include "app/sim/funnel_report.h"

namespace sim {

namespace {

nlohmann::ordered_json rows(const std::map<int, StageFigures>& stages) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [n, s] : stages) {
        if (s.reached == 0 && s.playersStarted == 0) continue;  // advert events only: no player figures
        list.push_back({{"stage", n},
                        {"reached", s.reached},
                        {"started", s.playersStarted},
                        {"cleared", s.playersCleared},
                        {"first_try", s.firstTry},
                        {"gave_up", s.gaveUp},
                        {"median_attempts", s.attemptsToFirstClear.median()}});
    }
    return list;
}

}  // namespace

std::string formatFunnelJson(const FunnelReport& report) {
    nlohmann::ordered_json json;
    json["players"] = report.players;
    json["stages"] = rows(report.stages);
    json["hunts"] = rows(report.hunts);
    if (!report.profiles.empty()) {
        nlohmann::ordered_json& profiles = json["profiles"];
        for (const auto& [profile, stages] : report.profiles) profiles[profile] = rows(stages);
    }
    return json.dump(1) + "\n";
}

}  // namespace sim
