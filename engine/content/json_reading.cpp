#include "engine/content/json_reading.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"

namespace engine {

namespace {

// The library's messages start with their own code in brackets ("[json.exception.parse_error.101] ").
std::string withoutCode(const std::string& message) {
    const std::size_t end = message.find("] ");
    // "[json.exception.parse_error.101] parse error" becomes "parse error"; a message without the
    // bracket is returned as it is.
    if (!message.empty() && message.front() == '[' && end != std::string::npos) return message.substr(end + 2);
    return message;
}

// Builds the value as the library's own reader does, and keeps the JSON path
// of where it is, so a number out of range and too deep a nesting are
// reported at their place.
class CheckedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    // `true` lets the base class throw on errors of its own, which parseJsonText() catches.
    CheckedBuilder(Json& result, const std::string& file) : json_sax_dom_parser(result, true), file_(file) {}

    // These methods hide the base class's and do not override them. They are called because
    // sax_parse() is a template on the handler's type, so it must be given a CheckedBuilder.
    bool null() { return afterValue(json_sax_dom_parser::null()); }
    bool boolean(bool v) { return afterValue(json_sax_dom_parser::boolean(v)); }
    bool number_integer(Json::number_integer_t v) { return afterValue(json_sax_dom_parser::number_integer(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return afterValue(json_sax_dom_parser::number_unsigned(v)); }
    bool number_float(Json::number_float_t v, const std::string& s) {
        return afterValue(json_sax_dom_parser::number_float(v, s));
    }
    bool string(std::string& v) { return afterValue(json_sax_dom_parser::string(v)); }
    bool binary(Json::binary_t& v) { return afterValue(json_sax_dom_parser::binary(v)); }

    // The depth is checked first, so a container that is too deep is refused before the base class
    // builds it.
    bool start_object(std::size_t size) { return enter(false) && json_sax_dom_parser::start_object(size); }
    bool key(std::string& k) {
        // Recorded before the value arrives, so an error in the value is reported under its key.
        levels_.back().key = k;
        return json_sax_dom_parser::key(k);
    }
    bool end_object() { return leave(json_sax_dom_parser::end_object()); }
    bool start_array(std::size_t size) { return enter(true) && json_sax_dom_parser::start_array(size); }
    bool end_array() { return leave(json_sax_dom_parser::end_array()); }

    template <class Exception>
    bool parse_error(std::size_t, const std::string& token, const Exception& e) {
        if (std::is_same_v<Exception, nlohmann::detail::out_of_range>)
            throw ContentError(ContentErrorKind::BadNumber, file_, place(), "the number " + token + " is beyond the range of a double");
        throw ContentError(ContentErrorKind::NotJson, file_, "", "not valid JSON (" + withoutCode(e.what()) + ")");
    }

private:
    struct Level {
        bool list = false;
        std::size_t element = 0;  // in a list: the index of the element being read
        std::string key;          // in an object: the key being read
    };

    bool enter(bool list) {
        if (levels_.size() >= static_cast<std::size_t>(kMaxJsonDepth))
            throw ContentError(ContentErrorKind::TooDeep, file_, place(),
                               "lists and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        levels_.push_back({list, 0, {}});
        return true;
    }

    // The level is popped first because the closed container is itself a value of the one around
    // it, whose element count must move on.
    bool leave(bool result) {
        levels_.pop_back();
        return afterValue(result);
    }

    // Only lists count. In an object the next key() call replaces the name, and at the top there
    // is no level to update.
    bool afterValue(bool result) {
        if (!levels_.empty() && levels_.back().list) ++levels_.back().element;
        return result;
    }

    // Joins the levels from the outside in: inside {"objects": [{"name": ...}]} it gives
    // "/objects/0/name". At the top of the text it is empty.
    std::string place() const {
        std::string text;
        for (const Level& level : levels_) {
            text += '/';
            text += level.list ? std::to_string(level.element) : level.key;
        }
        return text;
    }

    // Held by reference, so the string given to the constructor must outlive the builder.
    const std::string& file_;
    std::vector<Level> levels_;
};

}  // namespace

Json parseJsonText(std::string_view text, const std::string& file) {
    Json result;
    CheckedBuilder builder(result, file);
    try {
        Json::sax_parse(text, &builder);
    } catch (const nlohmann::json::exception& e) {
        // The library reports through parse_error above; anything it throws
        // on its own is still a problem of this file, never an abort.
        throw ContentError(ContentErrorKind::NotJson, file, "", "not valid JSON (" + withoutCode(e.what()) + ")");
    }
    return result;
}

Json readJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(ContentErrorKind::Unreadable, path, "", "cannot read the file");
    std::stringstream text;
    text << in.rdbuf();
    return parseJsonText(text.str(), path);
}

const char* jsonTypeName(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "true/false";
    // Must come before is_number(), which is true for integers as well.
    if (j.is_number_integer()) return "an integer";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a text";
    if (j.is_array()) return "a list";
    return "an object";
}

bool fitsFloat(const Json& j) {
    if (!j.is_number()) return false;
    if (!j.is_number_float()) return true;  // every 64-bit integer is within a float's range
    const double value = j.get<double>();
    // 1e39 is a good double but lies past the largest float, about 3.4e38, so it is refused. Very
    // small numbers pass and may round to 0.
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool fitsInt32(const Json& j) {
    // Unsigned values are compared as such first, since one above the signed 64-bit range would
    // come out wrong as an int64. 3000000000 is refused here, while -5 goes on to the signed test.
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!j.is_number_integer()) return false;
    const auto value = j.get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// Walks from this part up to the top, then writes the parts in reverse. Index 2 is stored as 3, so
// "/objects" followed by it gives "/objects/2", and a stored 0 marks a key.
std::string JsonPlace::text() const {
    std::vector<const JsonPlace*> chain;
    for (const JsonPlace* p = this; p; p = p->up_) chain.push_back(p);
    std::string result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const JsonPlace& part = **it;
        if (!part.up_) {
            result += part.text_;  // the top: the root, or a place written out
        } else {
            result += '/';
            if (part.indexPlusOne_) result += std::to_string(part.indexPlusOne_ - 1);
            else result += part.text_;
        }
    }
    return result;
}

std::string JsonReader::at(const std::string& place, std::size_t index) { return place + "/" + std::to_string(index); }

void JsonReader::fail(ContentErrorKind kind, const JsonPlace& place, const std::string& problem) const {
    throw ContentError(kind, path_, place.text(), problem);
}

void JsonReader::fail(const JsonPlace& place, const std::string& problem) const {
    fail(ContentErrorKind::Invalid, place, problem);
}

const Json& JsonReader::member(const Json& j, const JsonPlace& place, const char* key) const {
    auto it = j.find(key);
    if (it == j.end()) fail(ContentErrorKind::MissingKey, place, std::string("missing \"") + key + "\"");
    return *it;
}

void JsonReader::checkKeys(const Json& j, const JsonPlace& place, std::initializer_list<const char*> allowed) const {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* key : allowed) known = known || it.key() == key;
        if (!known) fail(ContentErrorKind::UnknownKey, place.key(it.key()), "unknown key \"" + it.key() + "\"");
    }
}

const Json& JsonReader::object(const Json& j, const JsonPlace& place, const char* what) const {
    if (!j.is_object()) fail(ContentErrorKind::WrongType, place, std::string("needs ") + what + ", got " + jsonTypeName(j));
    return j;
}

const Json& JsonReader::list(const Json& j, const JsonPlace& place, const char* what) const {
    if (!j.is_array()) fail(ContentErrorKind::WrongType, place, std::string("needs ") + what + ", got " + jsonTypeName(j));
    return j;
}

std::string JsonReader::text(const Json& j, const JsonPlace& place) const {
    if (!j.is_string()) fail(ContentErrorKind::WrongType, place, std::string("needs a text, got ") + jsonTypeName(j));
    return j.get<std::string>();
}

bool JsonReader::boolean(const Json& j, const JsonPlace& place) const {
    if (!j.is_boolean()) fail(ContentErrorKind::WrongType, place, std::string("needs true or false, got ") + jsonTypeName(j));
    return j.get<bool>();
}

float JsonReader::number(const Json& j, const JsonPlace& place) const {
    if (!j.is_number()) fail(ContentErrorKind::WrongType, place, std::string("needs a number, got ") + jsonTypeName(j));
    if (!fitsFloat(j)) fail(ContentErrorKind::BadNumber, place, "the number is beyond the range of a float");
    return static_cast<float>(j.get<double>());
}

std::int32_t JsonReader::integer(const Json& j, const JsonPlace& place) const {
    if (!j.is_number_integer())
        fail(ContentErrorKind::WrongType, place, std::string("needs an integer, got ") + jsonTypeName(j));
    if (!fitsInt32(j)) fail(ContentErrorKind::BadNumber, place, "the integer does not fit in 32 bits");
    return static_cast<std::int32_t>(j.get<std::int64_t>());
}

std::vector<float> JsonReader::numbers(const Json& j, const JsonPlace& place, std::size_t minCount,
                                       std::size_t maxCount, const char* what) const {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        fail(ContentErrorKind::WrongType, place, std::string("needs ") + what + ", got " + jsonTypeName(j));
    std::vector<float> values;
    for (std::size_t i = 0; i < j.size(); ++i) values.push_back(number(j[i], place.index(i)));
    return values;
}

}  // namespace engine
