#include "engine/services/analytics/analytics_file.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

AnalyticsLine parseAnalyticsLine(const std::string& text, const std::string& place) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a number beyond a double throws out_of_range
        throw AnalyticsFileError(place + ": not JSON (" + e.what() + ")");
    }
    if (!json.is_object() || !json.contains("time") || !json["time"].is_number_integer() || !json.contains("name") ||
        !json["name"].is_string())
        throw AnalyticsFileError(place + ": expected {\"time\": integer, \"name\": text}");
    std::string problem;
    std::optional<EventEnvelope> envelope = readEnvelope(json, problem);
    if (!problem.empty()) throw AnalyticsFileError(place + ": " + problem);
    return {json["time"].get<std::int64_t>(), json["name"].get<std::string>(), std::move(envelope)};
}

std::int64_t wallClockMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string formatAnalyticsLine(const AnalyticsLine& line) {
    nlohmann::ordered_json json;
    json["time"] = line.time;
    if (line.envelope) addEnvelope(json, *line.envelope);
    json["name"] = line.name;
    return json.dump();
}

std::vector<AnalyticsLine> readAnalyticsFile(const std::filesystem::path& file) {
    std::vector<AnalyticsLine> lines;
    std::ifstream in(file);
    if (!in) return lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number)
        if (!text.empty()) lines.push_back(parseAnalyticsLine(text, file.string() + " line " + std::to_string(number)));
    return lines;
}

}  // namespace engine
