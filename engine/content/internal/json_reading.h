// Reading a content file's JSON with checks: every read names the JSON path
// it reads ("/objects/0/name"), and a value of the wrong kind or a missing
// or unknown key is a ContentError naming the file and that path. Shared by
// the parsers of scenes/templates and of animator controllers, so their
// messages read alike.
#pragma once

#include "engine/internal_only.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

// The whole file as JSON; a file that cannot be read or is not JSON is a ContentError.
Json readJsonFile(const std::string& path);

// How a problem names the kind of value it found: "a text", "a list", ...
const char* jsonTypeName(const Json& j);

class JsonReader {
public:
    explicit JsonReader(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // The place of a list's element: at("/layers", 2) is "/layers/2".
    static std::string at(const std::string& place, std::size_t index);

    [[noreturn]] void fail(const std::string& place, const std::string& problem) const;

    const Json& member(const Json& j, const std::string& place, const char* key) const;
    // Every key of `j` must be one of `allowed`.
    void checkKeys(const Json& j, const std::string& place, std::initializer_list<const char*> allowed) const;

    // `what` says what was needed ("a layer object"), for the message.
    const Json& object(const Json& j, const std::string& place, const char* what) const;
    const Json& list(const Json& j, const std::string& place, const char* what) const;

    std::string text(const Json& j, const std::string& place) const;
    bool boolean(const Json& j, const std::string& place) const;
    float number(const Json& j, const std::string& place) const;
    std::int32_t integer(const Json& j, const std::string& place) const;  // one that fits in 32 bits
    // A list of minCount to maxCount numbers.
    std::vector<float> numbers(const Json& j, const std::string& place, std::size_t minCount, std::size_t maxCount,
                               const char* what) const;

private:
    std::string path_;
};

}  // namespace engine
