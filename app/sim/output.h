// pawdo-sim's output: one JSON object a line on stdout.
#pragma once

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace sim {

// Text that is not UTF-8 (a damaged save key, a name) is printed with the
// replacement character in place of its bad bytes, so every line stays JSON.
inline void emit(const nlohmann::ordered_json& event) {
    const std::string line = event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace sim
