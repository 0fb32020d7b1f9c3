#include "engine/content/internal/json_reading.h"

#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"

namespace engine {

Json readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path, "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        throw ContentError(path, "", std::string("not valid JSON (") + e.what() + ")");
    }
}

const char* jsonTypeName(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "true/false";
    if (j.is_number_integer()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "a list";
    return "an object";
}

std::string JsonReader::at(const std::string& place, std::size_t index) { return place + "/" + std::to_string(index); }

void JsonReader::fail(const std::string& place, const std::string& problem) const {
    throw ContentError(path_, place, problem);
}

const Json& JsonReader::member(const Json& j, const std::string& place, const char* key) const {
    auto it = j.find(key);
    if (it == j.end()) fail(place, std::string("missing \"") + key + "\"");
    return *it;
}

void JsonReader::checkKeys(const Json& j, const std::string& place, std::initializer_list<const char*> allowed) const {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) known = known || it.key() == key;
        if (!known) fail(place + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    }
}

const Json& JsonReader::object(const Json& j, const std::string& place, const char* what) const {
    if (!j.is_object()) fail(place, std::string("needs ") + what + ", got " + jsonTypeName(j));
    return j;
}

const Json& JsonReader::list(const Json& j, const std::string& place, const char* what) const {
    if (!j.is_array()) fail(place, std::string("needs ") + what + ", got " + jsonTypeName(j));
    return j;
}

std::string JsonReader::text(const Json& j, const std::string& place) const {
    if (!j.is_string()) fail(place, std::string("needs a text, got ") + jsonTypeName(j));
    return j.get<std::string>();
}

bool JsonReader::boolean(const Json& j, const std::string& place) const {
    if (!j.is_boolean()) fail(place, std::string("needs true or false, got ") + jsonTypeName(j));
    return j.get<bool>();
}

float JsonReader::number(const Json& j, const std::string& place) const {
    if (!j.is_number()) fail(place, std::string("needs a number, got ") + jsonTypeName(j));
    return j.get<float>();
}

std::int32_t JsonReader::integer(const Json& j, const std::string& place) const {
    if (!j.is_number_integer()) fail(place, std::string("needs an integer, got ") + jsonTypeName(j));
    const auto value = j.get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        fail(place, "the integer does not fit in 32 bits");
    return static_cast<std::int32_t>(value);
}

std::vector<float> JsonReader::numbers(const Json& j, const std::string& place, std::size_t minCount,
                                       std::size_t maxCount, const char* what) const {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        fail(place, std::string("needs ") + what + ", got " + jsonTypeName(j));
    std::vector<float> values;
    for (std::size_t i = 0; i < j.size(); ++i) values.push_back(number(j[i], at(place, i)));
    return values;
}

}  // namespace engine
