#include "engine/services/analytics/event_envelope.h"

#include <cstdio>
#include <limits>
#include <random>

#include <nlohmann/json.hpp>

namespace engine {

void addEnvelope(nlohmann::ordered_json& json, const EventEnvelope& envelope) {
    json["install"] = envelope.install;
    json["session"] = envelope.session;
    json["seq"] = envelope.seq;
    json["version"] = envelope.version;
    json["content"] = envelope.content;
    json["platform"] = envelope.platform;
    json["lang"] = envelope.lang;
    if (!envelope.numberField.empty()) json[envelope.numberField] = envelope.number;
}

namespace {

bool readText(const nlohmann::json& json, std::string_view field, std::string& out, std::string& problem) {
    const auto it = json.find(field);
    if (it == json.end() || !it->is_string()) {
        problem = "the envelope's \"" + std::string(field) + "\" is missing or not text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool readCount(const nlohmann::json& json, std::string_view field, std::int64_t& out, std::string& problem) {
    const auto it = json.find(field);
    if (it == json.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0) {
        problem = "the envelope's \"" + std::string(field) + "\" is missing or not a whole number >= 0";
        return false;
    }
    out = it->get<std::int64_t>();
    return true;
}

bool readNumber(const nlohmann::json& json, EventEnvelope& envelope, std::string& problem) {
    for (std::string_view field : kEventNumberFields) {
        const auto it = json.find(field);
        if (it == json.end()) continue;
        if (!envelope.numberField.empty()) {
            problem = "a line carries both \"stage\" and \"hunt\"";
            return false;
        }
        if (!it->is_number_integer() || it->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            it->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            problem = "\"" + std::string(field) + "\" is not a 32-bit whole number";
            return false;
        }
        envelope.numberField = std::string(field);
        envelope.number = static_cast<std::int32_t>(it->get<std::int64_t>());
    }
    return true;
}

}  // namespace

std::optional<EventEnvelope> readEnvelope(const nlohmann::json& json, std::string& problem) {
    if (!json.contains("install")) return std::nullopt;
    EventEnvelope envelope;
    if (readText(json, "install", envelope.install, problem) && readCount(json, "session", envelope.session, problem) &&
        readCount(json, "seq", envelope.seq, problem) && readText(json, "version", envelope.version, problem) &&
        readText(json, "content", envelope.content, problem) &&
        readText(json, "platform", envelope.platform, problem) && readText(json, "lang", envelope.lang, problem) &&
        readNumber(json, envelope, problem))
        return envelope;
    return std::nullopt;
}

std::string newInstallId() {
    std::random_device source;
    std::string id;
    for (int part = 0; part < 4; ++part) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(source()));
        id += digits;
    }
    return id;
}

}  // namespace engine
