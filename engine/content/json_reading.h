// Reading a content file's JSON with checks: every read names the JSON path
// it reads ("/objects/0/name"), and a value of the wrong kind or a missing
// or unknown key is a ContentError naming the file and that path. Shared by
// the readers of scenes/templates, animator controllers, sound definitions
// and the input asset, so their messages read alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/content_error.h"

namespace engine {

using Json = nlohmann::json;

// How deeply a content file may nest lists and objects. Deeper text is
// refused before it is parsed, so no reader meets it; object trees have a
// bound of their own (kMaxObjectDepth), which this leaves room for.
inline constexpr int kMaxJsonDepth = 1024;

// JSON text as a value. Text that is not JSON, nests deeper than
// kMaxJsonDepth or holds a number beyond the range of a double is a
// ContentError naming `file`: no error of the JSON library gets past.
Json parseJsonText(std::string_view text, const std::string& file);
// The whole file as JSON; a file that cannot be read is a ContentError too.
Json readJsonFile(const std::string& path);

// How a problem names the kind of value it found: "a text", "a list", ...
const char* jsonTypeName(const Json& j);

// A JSON path kept as a chain of parts that live on the caller's stack:
// going a level down copies nothing, and the text ("/objects/0/children/2")
// is built only when a message or a def needs it. A place must not outlive
// the place it was made from, nor the key text it names.
class JsonPlace {
public:
    JsonPlace() = default;  // the file's root
    JsonPlace(const std::string& text) : text_(text) {}  // a place already written out
    JsonPlace(const char* text) : text_(text) {}

    JsonPlace key(std::string_view name) const& { return JsonPlace(this, name, 0); }
    JsonPlace index(std::size_t i) const& { return JsonPlace(this, {}, i + 1); }
    // A part made from a temporary would point at it once it is gone.
    JsonPlace key(std::string_view name) const&& = delete;
    JsonPlace index(std::size_t i) const&& = delete;

    std::string text() const;

private:
    JsonPlace(const JsonPlace* up, std::string_view key, std::size_t indexPlusOne)
        : up_(up), text_(key), indexPlusOne_(indexPlusOne) {}

    const JsonPlace* up_ = nullptr;
    std::string_view text_;          // the key, or the whole place at the top of a chain
    std::size_t indexPlusOne_ = 0;  // a list element's index + 1; 0 for a key
};

class JsonReader {
public:
    explicit JsonReader(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // The place of a list's element: at("/layers", 2) is "/layers/2".
    static std::string at(const std::string& place, std::size_t index);

    [[noreturn]] void fail(ContentErrorKind kind, const JsonPlace& place, const std::string& problem) const;
    // A problem of no more particular kind (ContentErrorKind::Invalid).
    [[noreturn]] void fail(const JsonPlace& place, const std::string& problem) const;

    const Json& member(const Json& j, const JsonPlace& place, const char* key) const;
    // Every key of `j` must be one of `allowed`.
    void checkKeys(const Json& j, const JsonPlace& place, std::initializer_list<const char*> allowed) const;

    // `what` says what was needed ("a layer object"), for the message.
    const Json& object(const Json& j, const JsonPlace& place, const char* what) const;
    const Json& list(const Json& j, const JsonPlace& place, const char* what) const;

    std::string text(const Json& j, const JsonPlace& place) const;
    bool boolean(const Json& j, const JsonPlace& place) const;
    // A number that fits in a float: a larger one is an error, not an infinity.
    float number(const Json& j, const JsonPlace& place) const;
    std::int32_t integer(const Json& j, const JsonPlace& place) const;  // one that fits in 32 bits
    // A list of minCount to maxCount numbers.
    std::vector<float> numbers(const Json& j, const JsonPlace& place, std::size_t minCount, std::size_t maxCount,
                               const char* what) const;

private:
    std::string path_;
};

// The checks of JsonReader::number and ::integer, for readers with messages of their own:
// false when `j` is not a number that fits in a float / an integer that fits in 32 bits.
bool fitsFloat(const Json& j);
bool fitsInt32(const Json& j);

}  // namespace engine
