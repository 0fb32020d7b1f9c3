// The envelope around each analytics event: who logged it, in which run and
// in which order, on which build and device. An analytics line is one JSON
// object, the envelope's fields between "time" and "name":
//
//   {"time": 1767400000000, "install": "9f1c…(32 hex digits)", "session": 3,
//    "seq": 41, "version": "1.0.0", "content": "a1b2c3d4e5f60718",
//    "platform": "desktop", "lang": "en", "stage": 4, "name": "Clear4"}
//
// - time: milliseconds since 1970 (UTC) by the wall clock, as before.
// - install: a random id made at the first event of an install, kept in the
//   save store; it names the player (their copy of the game), nothing else.
// - session: 1 for the install's first run that logs an event, +1 each run.
// - seq: the event's number within the install, from 0, never repeated:
//   the next number is saved with the commit that comes before the line.
// - version: the app's version; content: the content hash (hex); both may
//   be "" when the program that logged the line did not know them.
// - platform: "desktop" or "browser"; lang: the device language, "en"/"ja".
// - stage or hunt (optional, at most one): the number the event's name
//   carries when it is a stage or a hunting stage (Clear4 -> "stage": 4, as
//   stored: the game shows it as stage 5). Other numbered names (BuySkin4,
//   Restart2) carry no such field.
//
// Lines written before the envelope existed hold "time" and "name" only;
// they still read, with no envelope.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// What a program says about itself in every line it logs.
struct AppIdentity {
    std::string version;
    std::string content;             // the content hash, hex
    std::string platform = "desktop";  // "desktop" or "browser"
};

// The number an event's name carries, under the field it goes in ("stage", "hunt").
struct EventNumber {
    std::string_view field;
    std::int32_t value = 0;
};

struct EventEnvelope {
    std::string install;
    std::int64_t session = 0;
    std::int64_t seq = 0;
    std::string version;
    std::string content;
    std::string platform;
    std::string lang;
    std::string numberField;  // "" for none, else "stage" or "hunt"
    std::int32_t number = 0;
};

// The field names the envelope uses, in the order lines hold them.
inline constexpr std::string_view kEnvelopeFields[] = {"install", "session", "seq", "version",
                                                      "content", "platform", "lang"};
inline constexpr std::string_view kEventNumberFields[] = {"stage", "hunt"};

// Adds the envelope's fields to `json`, in the order above.
void addEnvelope(nlohmann::ordered_json& json, const EventEnvelope& envelope);

// The envelope of a line's object: nullopt when it has none (an old line);
// an error text in `problem` when it has one that is not well formed.
std::optional<EventEnvelope> readEnvelope(const nlohmann::json& json, std::string& problem);

// 32 hex digits from the system's random source (not the game's seeded one).
std::string newInstallId();

}  // namespace engine
